#pragma once
#include "platform/core/Event.h"
#include "ui/widgets/HealthBarOptions.h"

#include <functional>

namespace platform {
class Transform;
}

// A unit's health as its bar reads it; unit health implements it.
class IHealthBarSource {
public:
    virtual ~IHealthBarSource() = default;
    virtual int CurrentHealth() const = 0;
    virtual int MaxHealth() const = 0;
    // What the bar floats over.
    virtual platform::Transform* GetTransform() const = 0;
    virtual ::HealthBarOptions HealthBarOptions() const = 0;
    // Calls back on every change of the health, and on its drop to 0, while the subscription lasts.
    [[nodiscard]] virtual platform::Subscription WatchHealthChanges(std::function<void()> changed) = 0;
    [[nodiscard]] virtual platform::Subscription WatchDeath(std::function<void()> died) = 0;
};
