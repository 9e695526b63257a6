/*
 * Converts upgrade types to and from text by searching two small tables, one of member names and
 * one of the names used by remote tables.
 */
#include "progression/UpgradeType.h"

namespace {

// Some names differ from the member names: "Mine Chance" is found only here, "MineExtraChance"
// only by UpgradeTypeFromName, while "Speed" is in both.
constexpr std::array<std::pair<const char*, UpgradeType>, 7> REMOTE_NAMES{{
    {"Speed", UpgradeType::Speed},
    {"Backpack", UpgradeType::Backpack},
    {"Mine Chance", UpgradeType::MineExtraChance},
    {"Factory Speed", UpgradeType::FactorySpeed},
    {"Farm Capacity", UpgradeType::FarmCapacity},
    {"Farmer Backpack", UpgradeType::FarmerBackpack},
    {"Farmer Mining Rate", UpgradeType::FarmerMiningRate},
}};

}  // namespace

const char* ToString(UpgradeType type) {
    for (const auto& [name, value] : platform::EnumNames<UpgradeType>::values)
        if (value == type) return name;
    return "";
}

std::optional<UpgradeType> UpgradeTypeFromName(std::string_view name) {
    for (const auto& [n, value] : platform::EnumNames<UpgradeType>::values)
        if (name == n) return value;
    return std::nullopt;
}

std::optional<UpgradeType> UpgradeTypeFromRemoteName(std::string_view remoteName) {
    for (const auto& [n, value] : REMOTE_NAMES)
        if (remoteName == n) return value;
    return std::nullopt;
}
