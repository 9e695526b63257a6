/*
 * Defines the looks of the mining tools and the table that ties each one to its name.
 */
#pragma once
#include "platform/core/EnumNames.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

// The looks of the mining tools.
enum class ToolVisualType : int32_t { Wooden = 0, Enchanted = 1, Stone = 2, Iron = 3, Gold = 4, Diamond = 5 };

// A new look needs its own row here and a larger array size; without a row, ToolVisualTypeName
// gives its number.
template <>
struct platform::EnumNames<ToolVisualType> {
    static constexpr bool defined = true;
    static constexpr std::array<std::pair<const char*, ToolVisualType>, 6> values{{
        {"Wooden", ToolVisualType::Wooden},
        {"Enchanted", ToolVisualType::Enchanted},
        {"Stone", ToolVisualType::Stone},
        {"Iron", ToolVisualType::Iron},
        {"Gold", ToolVisualType::Gold},
        {"Diamond", ToolVisualType::Diamond},
    }};
};

// Searches the name table and falls back to the number, so a value outside the enum, such as 9,
// gives "9" in a log line.
inline std::string ToolVisualTypeName(ToolVisualType type) {
    for (const auto& [name, value] : platform::EnumNames<ToolVisualType>::values)
        if (value == type) return name;
    return std::to_string(static_cast<int32_t>(type));
}
