/*
 * Describes a health change as a signed amount with its kind, target and actor, and gives the
 * kinds their names.
 */
#pragma once
#include "platform/core/EnumNames.h"

#include <cstdint>
#include <utility>

namespace platform {
class GameObject;
}
// Declared rather than included, because IHealth.h itself includes this header.
class IHealth;

// One change of hit points, as asked for and, once applied, as it happened.
struct HealthChangeEvent {
    enum class HealthChangeEventType : int32_t { Set = 0, Damage = 10, Heal = 20, Ignored = 999 };

    HealthChangeEventType EventType = HealthChangeEventType::Set;
    int StartHealth = 0;
    // Signed: 30 damage is -30, a heal of 30 is +30, and setting 100 to 70 is -30.
    int HealthChange = 0;
    IHealth* Target = nullptr;
    // Null when nobody caused the change, as in the player's refills.
    platform::GameObject* Actor = nullptr;
};

template <>
struct platform::EnumNames<HealthChangeEvent::HealthChangeEventType> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, HealthChangeEvent::HealthChangeEventType> values[] = {
        {"Set", HealthChangeEvent::HealthChangeEventType::Set},
        {"Damage", HealthChangeEvent::HealthChangeEventType::Damage},
        {"Heal", HealthChangeEvent::HealthChangeEventType::Heal},
        {"Ignored", HealthChangeEvent::HealthChangeEventType::Ignored}};
};
