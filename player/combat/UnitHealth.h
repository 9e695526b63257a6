#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "player/combat/IUnitHealth.h"

#include <limits>

// The hit points of a unit. Damage is limited per hit; the health stays within 0..maximum; dying and coming back
// are raised after the change itself. Dead, the unit takes only Set events. A maximum of 0 or below, or a negative
// limit per hit, is logged when the unit is made: the unit then starts dead, or without a limit.
class UnitHealth : public platform::Component, public IUnitHealth {
public:
    static constexpr int NO_DAMAGE_LIMIT = std::numeric_limits<int>::max();

    int maxHealth = 10;
    int maxDamagePerHit = NO_DAMAGE_LIMIT;
    ::HealthBarOptions healthBarOptions;
    int currentHealth = 1;

    template <class V>
    void Fields(V& v) {
        v("maxHealth", maxHealth);
        v("maxDamagePerHit", maxDamagePerHit);
        v("healthBarOptions", healthBarOptions);
    }

    void Awake() override { OnCreate(); }

    platform::Event<const HealthChangeEvent&>& OnDie() override { return onDie; }
    platform::Event<const HealthChangeEvent&>& OnAlive() override { return onAlive; }
    ::HealthBarOptions HealthBarOptions() const override { return healthBarOptions; }
    bool IsAlive() const override { return currentHealth > 0; }
    int MaxHealth() const override { return maxHealth; }
    // Stores the maximum, then clamps the current health to it with a Set event.
    void SetMaxHealth(int value) override;
    int CurrentHealth() const override { return currentHealth; }
    HealthChangeEvent ApplyHealthEvent(HealthChangeEvent newEvent) override;
    platform::Event<const HealthChangeEvent&>& OnChangeHealth() override { return onChangeHealth; }
    platform::GameObject* GetGameObject() const override { return gameObject(); }
    platform::Transform* GetTransform() const override { return transform(); }

protected:
    // Checks the authored values and starts at full health.
    virtual void OnCreate();
    virtual HealthChangeEvent InvokeHealthEvent(const HealthChangeEvent& event);
    virtual void InvokeDeath(const HealthChangeEvent& event);
    virtual void InvokeOnAlive(const HealthChangeEvent& event);

private:
    platform::Event<const HealthChangeEvent&> onChangeHealth;
    platform::Event<const HealthChangeEvent&> onDie;
    platform::Event<const HealthChangeEvent&> onAlive;
};
