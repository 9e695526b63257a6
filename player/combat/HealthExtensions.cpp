#include "player/combat/HealthExtensions.h"

#include "player/combat/IHealth.h"

namespace {

HealthChangeEvent Apply(IHealth* target, HealthChangeEvent::HealthChangeEventType type, int change,
                        platform::GameObject* actor) {
    HealthChangeEvent event;
    event.EventType = type;
    event.StartHealth = target->CurrentHealth();
    event.HealthChange = change;
    event.Target = target;
    event.Actor = actor;
    return target->ApplyHealthEvent(event);
}

}  // namespace

HealthChangeEvent HealthExtensions::DoDamage(IHealth* target, int damage, platform::GameObject* actor) {
    if (!target) return {};
    return Apply(target, HealthChangeEvent::HealthChangeEventType::Damage, -damage, actor);
}

HealthChangeEvent HealthExtensions::SetHealth(IHealth* target, int newValue, platform::GameObject* actor) {
    if (!target) return {};
    return Apply(target, HealthChangeEvent::HealthChangeEventType::Set, newValue - target->CurrentHealth(), actor);
}
