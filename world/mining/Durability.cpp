#include "world/mining/Durability.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "player/combat/HealthExtensions.h"

#include <algorithm>

BLOCKYARD_REGISTER(Durability);

void Durability::Awake() {
    if (maxDurability <= 0) {
        platform::Log::Error("Durability of {0} is {1}: it must be above 0", gameObject()->Name(), maxDurability);
        currentDurability = 0;
        return;
    }
    currentDurability = maxDurability;
}

void Durability::SetMaxHealth(int value) {
    maxDurability = value;
    HealthExtensions::SetHealth(this, currentDurability, nullptr);
}

HealthChangeEvent Durability::ApplyHealthEvent(HealthChangeEvent event) {
    const int before = currentDurability;
    const int after = std::clamp(before + event.HealthChange, 0, std::max(maxDurability, 0));
    event.HealthChange = after - before;
    event.Target = this;
    currentDurability = after;
    onChangeHealth.Raise(event);
    return event;
}

float Durability::Share() const {
    if (maxDurability <= 0) return 0;
    return static_cast<float>(currentDurability) / static_cast<float>(maxDurability);
}
