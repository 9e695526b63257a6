#pragma once
#include "platform/core/FieldIO.h"

#include <cstdint>
#include <utility>

// What a thing is doing: carried, stacked, built in or lying in a zone, or lying on the ground for pick-up.
enum class ThingState : int32_t { Default = 0, Dropped = 100 };

template <>
struct platform::EnumNames<ThingState> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, ThingState> values[] = {{"Default", ThingState::Default},
                                                                    {"Dropped", ThingState::Dropped}};
};
