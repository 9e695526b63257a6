#pragma once
#include "platform/core/Event.h"
#include "player/combat/IHealth.h"
#include "ui/widgets/HealthBarOptions.h"
#include "ui/widgets/IHealthBarSource.h"

// A unit's health: a health that dies and comes back, and says which bar shows it.
class IUnitHealth : public IHealth, public IHealthBarSource {
public:
    // Raised when the health drops to 0 from above.
    virtual platform::Event<const HealthChangeEvent&>& OnDie() = 0;
    // Raised when the health rises above 0 from 0.
    virtual platform::Event<const HealthChangeEvent&>& OnAlive() = 0;
    ::HealthBarOptions HealthBarOptions() const override = 0;

    // One answer for both sides.
    int CurrentHealth() const override = 0;
    int MaxHealth() const override = 0;
    platform::Transform* GetTransform() const override = 0;
    [[nodiscard]] platform::Subscription WatchHealthChanges(std::function<void()> changed) override {
        return OnChangeHealth().Subscribe([changed = std::move(changed)](const HealthChangeEvent&) { changed(); });
    }
    [[nodiscard]] platform::Subscription WatchDeath(std::function<void()> died) override {
        return OnDie().Subscribe([died = std::move(died)](const HealthChangeEvent&) { died(); });
    }
};
