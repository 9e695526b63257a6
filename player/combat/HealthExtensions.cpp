/*
 * Turns damage, heal and set requests into one signed change and hands it to the target's
 * ApplyHealthEvent, whose answer is returned. A null target changes nothing and yields a default
 * event: Set, with a change of 0.
 */
#include "player/combat/HealthExtensions.h"

#include "player/combat/IHealth.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// A change worked out in 64 bits and held to the range of int: -damage and newValue - current overflow at the ends.
int Saturated(int64_t change) {
    // A change of 2147483648 becomes 2147483647.
    return static_cast<int>(
        std::clamp<int64_t>(change, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

HealthChangeEvent Apply(IHealth* target, HealthChangeEvent::HealthChangeEventType type, int64_t change,
                        platform::GameObject* actor) {
    HealthChangeEvent event;
    event.EventType = type;
    // Read before the event is applied, so it is the health the change starts from.
    event.StartHealth = target->CurrentHealth();
    event.HealthChange = Saturated(change);
    event.Target = target;
    event.Actor = actor;
    return target->ApplyHealthEvent(event);
}

}  // namespace

HealthChangeEvent HealthExtensions::DoDamage(IHealth* target, int damage, platform::GameObject* actor) {
    if (!target) return {};
    // Widened before the negation; a negative damage gives a positive change still marked Damage.
    return Apply(target, HealthChangeEvent::HealthChangeEventType::Damage, -int64_t{damage}, actor);
}

HealthChangeEvent HealthExtensions::DoHeal(IHealth* target, int heal, platform::GameObject* actor) {
    if (!target) return {};
    return Apply(target, HealthChangeEvent::HealthChangeEventType::Heal, heal, actor);
}

HealthChangeEvent HealthExtensions::SetHealth(IHealth* target, int newValue, platform::GameObject* actor) {
    if (!target) return {};
    // Setting 100 on a current health of 40 asks for +60.
    return Apply(target, HealthChangeEvent::HealthChangeEventType::Set, int64_t{newValue} - target->CurrentHealth(),
                 actor);
}
