#pragma once
#include "platform/core/FieldIO.h"

#include <cstdint>
#include <utility>

// The kind of a holder of things; only the player's own container is UserUnit.
enum class ThingContainerType : int32_t { Non = 0, UserUnit = 100 };

template <>
struct platform::EnumNames<ThingContainerType> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, ThingContainerType> values[] = {{"Non", ThingContainerType::Non},
                                                                            {"UserUnit", ThingContainerType::UserUnit}};
};
