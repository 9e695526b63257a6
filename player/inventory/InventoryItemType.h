/*
 * Defines the equipment slot kinds and the table of their names that ToString scans.
 */
#pragma once
#include "platform/core/FieldIO.h"

#include <array>
#include <cstdint>
#include <utility>

// The kind of slot an equipment item is worn in.
enum class InventoryItemType : int32_t {
    Weapon = 0,
    Helmet = 1,
    Armor = 2,
    Pants = 3,
    Ring = 4,
    Shield = 5,
    // The jump from 5 to 100 means the values cannot serve as indices into an array of seven.
    Skin = 100
};

template <>
struct platform::EnumNames<InventoryItemType> {
    static constexpr bool defined = true;
    // A new kind needs a row here and a larger count, or ToString returns "Unknown" for it.
    static constexpr std::array<std::pair<const char*, InventoryItemType>, 7> values{{
        {"Weapon", InventoryItemType::Weapon},
        {"Helmet", InventoryItemType::Helmet},
        {"Armor", InventoryItemType::Armor},
        {"Pants", InventoryItemType::Pants},
        {"Ring", InventoryItemType::Ring},
        {"Shield", InventoryItemType::Shield},
        {"Skin", InventoryItemType::Skin},
    }};
};

const char* ToString(InventoryItemType type);
