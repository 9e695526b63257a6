#pragma once
#include "platform/core/Event.h"
#include "player/combat/HealthChangeEvent.h"
#include "player/units/IGameObject.h"

// Hit points of a unit or of a breakable object.
class IHealth : public IGameObject {
public:
    virtual bool IsAlive() const = 0;
    virtual int MaxHealth() const = 0;
    virtual void SetMaxHealth(int value) = 0;
    virtual int CurrentHealth() const = 0;
    // Applies the change and returns it as it happened.
    virtual HealthChangeEvent ApplyHealthEvent(HealthChangeEvent event) = 0;
    virtual platform::Event<const HealthChangeEvent&>& OnChangeHealth() = 0;
};
