#pragma once
#include "platform/core/Event.h"

namespace platform {
class Animator;
}

// A character's animation driver: the state machine driven now, and its change.
class IUnitAnimatorController {
public:
    virtual ~IUnitAnimatorController() = default;
    virtual platform::Animator* ActiveAnimator() const = 0;
    virtual platform::Event<platform::Animator*>& OnChangeActiveAnimator() = 0;
};
