#pragma once
#include "platform/core/EnumNames.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

// The kinds of timed boost, stored as their integer values.
enum class AspectType : int32_t {
    EnchantedTools = 0,
    Backpack = 1,
    RidingAnimal = 2,
    SeveralFarmers = 3,
    UpgradeSeveralFactories = 4
};

template <>
struct platform::EnumNames<AspectType> {
    static constexpr bool defined = true;
    static constexpr std::array<std::pair<const char*, AspectType>, 5> values{{
        {"EnchantedTools", AspectType::EnchantedTools},
        {"Backpack", AspectType::Backpack},
        {"RidingAnimal", AspectType::RidingAnimal},
        {"SeveralFarmers", AspectType::SeveralFarmers},
        {"UpgradeSeveralFactories", AspectType::UpgradeSeveralFactories},
    }};
};

// The enumerator's name, or the number for a value without one (a broken save).
inline std::string AspectTypeName(AspectType type) {
    for (const auto& [name, value] : platform::EnumNames<AspectType>::values)
        if (value == type) return name;
    return std::to_string(static_cast<int32_t>(type));
}
