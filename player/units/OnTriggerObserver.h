#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"

// Tells listeners when another collider enters or leaves this object's trigger.
class OnTriggerObserver : public platform::Component {
public:
    platform::Event<OnTriggerObserver*, platform::Collider*> OnEnter;
    platform::Event<OnTriggerObserver*, platform::Collider*> OnExit;

    void OnTriggerEnter(platform::Collider* other) override { OnEnter.Raise(this, other); }
    void OnTriggerExit(platform::Collider* other) override { OnExit.Raise(this, other); }
};

// A monster zone's own trigger observer.
class PVEZoneTriggerObserver : public OnTriggerObserver {};
