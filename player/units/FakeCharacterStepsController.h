#pragma once
#include "platform/core/Component.h"

// Silent receiver of the step events of models that make no step sounds.
class FakeCharacterStepsController : public platform::Component {
public:
    void LeftStep() {}
    void RightStep() {}
    void PlayFootSteps() {}
};
