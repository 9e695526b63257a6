#pragma once
#include "platform/core/EnumNames.h"

#include <cstdint>
#include <utility>

// Where an attack is: none, started (the swing plays), or at its hit.
enum class AttackStage : int32_t { NoN = 0, StartAttack = 10, DoDamage = 100 };

template <>
struct platform::EnumNames<AttackStage> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, AttackStage> values[] = {
        {"NoN", AttackStage::NoN}, {"StartAttack", AttackStage::StartAttack}, {"DoDamage", AttackStage::DoDamage}};
};
