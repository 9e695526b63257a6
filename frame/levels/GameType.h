/*
 * Names the kinds of level scene; EnumNames pairs each value with its text, so a new kind needs an
 * entry there and a larger array size.
 */
#pragma once
#include "platform/core/FieldIO.h"

#include <array>
#include <cstdint>
#include <utility>

// The kind of a level scene.
enum class GameType : int32_t { BuildingGame = 0, BridgeGame = 10, MapMeta = 20 };

template <>
struct platform::EnumNames<GameType> {
    static constexpr bool defined = true;
    static constexpr std::array<std::pair<const char*, GameType>, 3> values{{
        {"BuildingGame", GameType::BuildingGame},
        {"BridgeGame", GameType::BridgeGame},
        {"MapMeta", GameType::MapMeta},
    }};
};
