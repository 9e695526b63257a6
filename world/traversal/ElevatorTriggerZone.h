#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"

class UserUnit;
namespace platform {
class Collider;
}

// The trigger that starts an elevator ride: tells of the player entering it, of no one else.
class ElevatorTriggerZone : public platform::Component {
public:
    platform::Event<UserUnit*> OnUnitEnter;

    void OnTriggerEnter(platform::Collider* other) override;
};
