#pragma once
#include "platform/core/EnumNames.h"

#include <array>
#include <cstdint>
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
