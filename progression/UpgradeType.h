#pragma once
#include "platform/core/FieldIO.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

// The seven permanent character upgrades. The member names are also their text form in preferences keys, cloud
// entries and analytics.
enum class UpgradeType : int32_t {
    Speed = 0,
    Backpack = 1,
    MineExtraChance = 2,
    FactorySpeed = 3,
    FarmCapacity = 4,
    FarmerBackpack = 5,
    FarmerMiningRate = 6
};

template <>
struct platform::EnumNames<UpgradeType> {
    static constexpr bool defined = true;
    static constexpr std::array<std::pair<const char*, UpgradeType>, 7> values{{
        {"Speed", UpgradeType::Speed},
        {"Backpack", UpgradeType::Backpack},
        {"MineExtraChance", UpgradeType::MineExtraChance},
        {"FactorySpeed", UpgradeType::FactorySpeed},
        {"FarmCapacity", UpgradeType::FarmCapacity},
        {"FarmerBackpack", UpgradeType::FarmerBackpack},
        {"FarmerMiningRate", UpgradeType::FarmerMiningRate},
    }};
};

// The member name ("" for a value outside the enumeration).
const char* ToString(UpgradeType type);
// The member of a member name, or none.
std::optional<UpgradeType> UpgradeTypeFromName(std::string_view name);
// The type a remote table names ("Mine Chance", ...), exact and case-sensitive, or none.
std::optional<UpgradeType> UpgradeTypeFromRemoteName(std::string_view remoteName);
