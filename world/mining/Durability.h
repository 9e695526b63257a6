#pragma once
#include "platform/core/Component.h"
#include "player/combat/IHealth.h"

// The hit points of a minable object or of a giving trigger. A maximum of 0 or below is logged and leaves the
// object worn out from the start.
class Durability : public platform::Component, public IHealth {
public:
    int maxDurability = 100;

    template <class V>
    void Fields(V& v) {
        v("maxDurability", maxDurability);
    }

    void Awake() override;

    bool IsAlive() const override { return currentDurability > 0; }
    int MaxHealth() const override { return maxDurability; }
    // Re-clamps the current value and raises a Set event.
    void SetMaxHealth(int value) override;
    int CurrentHealth() const override { return currentDurability; }
    HealthChangeEvent ApplyHealthEvent(HealthChangeEvent event) override;
    platform::Event<const HealthChangeEvent&>& OnChangeHealth() override { return onChangeHealth; }
    platform::GameObject* GetGameObject() const override { return gameObject(); }
    platform::Transform* GetTransform() const override { return transform(); }

    // The remaining share, 0 for a maximum of 0 or below.
    float Share() const;

private:
    int currentDurability = 0;
    platform::Event<const HealthChangeEvent&> onChangeHealth;
};
