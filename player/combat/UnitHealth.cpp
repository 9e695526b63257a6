/*
 * Turns a requested health change into the one that really took place and reports it.
 * ApplyHealthEvent filters the event, limits it, stores the result in currentHealth and then
 * raises onChangeHealth, followed by onDie or onAlive if the unit crossed zero. Listeners
 * therefore find the new health already stored.
 */
#include "player/combat/UnitHealth.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "player/combat/HealthExtensions.h"

#include <algorithm>
#include <cstdint>

BLOCKYARD_REGISTER(UnitHealth);

void UnitHealth::OnCreate() {
    if (maxHealth <= 0)
        platform::Log::Error("UnitHealth of {0}: maxHealth is {1}, it must be above 0; the unit starts dead",
                             gameObject()->Name(), maxHealth);
    if (maxDamagePerHit < 0) {
        platform::Log::Error("UnitHealth of {0}: maxDamagePerHit is {1}, it must not be negative; hits are not limited",
                             gameObject()->Name(), maxDamagePerHit);
        maxDamagePerHit = NO_DAMAGE_LIMIT;
    }
    // currentHealth starts at 1, so the unit counts as alive before this and reaching full health
    // does not raise onAlive.
    HealthExtensions::SetHealth(this, maxHealth, gameObject());
}

void UnitHealth::SetMaxHealth(int value) {
    maxHealth = value;
    HealthExtensions::SetHealth(this, currentHealth, nullptr);
}

HealthChangeEvent UnitHealth::ApplyHealthEvent(HealthChangeEvent newEvent) {
    if (!IsAlive() && newEvent.EventType != HealthChangeEvent::HealthChangeEventType::Set) {
        newEvent.EventType = HealthChangeEvent::HealthChangeEventType::Ignored;
        return newEvent;
    }
    int64_t change = newEvent.HealthChange;
    if (newEvent.EventType == HealthChangeEvent::HealthChangeEventType::Damage) {
        const int64_t limit = std::max(maxDamagePerHit, 0);
        // The limit works on both signs: with maxDamagePerHit 3, a change of -8 becomes -3. Other
        // event types skip it.
        change = std::clamp(change, -limit, limit);
    }
    const int before = currentHealth;
    // In 64 bits: a change near the limits of int must not wrap around before the clamp.
    currentHealth = static_cast<int>(std::clamp(int64_t{before} + change, int64_t{0}, int64_t{std::max(maxHealth, 0)}));

    HealthChangeEvent applied = newEvent;
    applied.StartHealth = before;
    // The change that took place, not the one asked for: 4 health and a hit of -10 report -4.
    applied.HealthChange = currentHealth - before;
    applied.Target = this;
    applied = InvokeHealthEvent(applied);
    // IsAlive reads the health after the onChangeHealth listeners have run, so a change they made
    // counts here.
    if (applied.StartHealth > 0 && !IsAlive()) InvokeDeath(applied);
    if (applied.StartHealth <= 0 && IsAlive()) InvokeOnAlive(applied);
    return applied;
}

HealthChangeEvent UnitHealth::InvokeHealthEvent(const HealthChangeEvent& event) {
    onChangeHealth.Raise(event);
    return event;
}

void UnitHealth::InvokeDeath(const HealthChangeEvent& event) {
    onDie.Raise(event);
}

void UnitHealth::InvokeOnAlive(const HealthChangeEvent& event) {
    onAlive.Raise(event);
}
