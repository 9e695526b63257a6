#pragma once
#include "platform/core/FieldIO.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// What an equipment item adds to its wearer: sword damage, maximum health, sword reach, speed.
enum class ItemCharacteristicsType : int32_t { Damage = 0, Armor = 1, Range = 2, Speed = 3 };

template <>
struct platform::EnumNames<ItemCharacteristicsType> {
    static constexpr bool defined = true;
    static constexpr std::array<std::pair<const char*, ItemCharacteristicsType>, 4> values{{
        {"Damage", ItemCharacteristicsType::Damage},
        {"Armor", ItemCharacteristicsType::Armor},
        {"Range", ItemCharacteristicsType::Range},
        {"Speed", ItemCharacteristicsType::Speed},
    }};
};

// One characteristic at one level: its absolute value, not an increment.
struct CharacteristicsInfo {
    std::string characteristicsName;
    ItemCharacteristicsType Type = ItemCharacteristicsType::Damage;
    float Value = 0;

    template <class V>
    void Fields(V& v) {
        v("characteristicsName", characteristicsName);
        v("Type", Type);
        v("Value", Value);
    }
};

// The characteristics one level defines and the price of reaching it.
struct ItemCharacteristics {
    int UpgradePrice = 100;
    std::vector<CharacteristicsInfo> Characteristics;

    template <class V>
    void Fields(V& v) {
        v("UpgradePrice", UpgradePrice);
        v("Characteristics", Characteristics);
    }
};
