/*
 * Defines the states of a level and the table that ties each to its name, which ToString searches.
 */
#pragma once
#include "platform/core/FieldIO.h"

#include <array>
#include <cstdint>
#include <utility>

// The state of a level scene.
enum class GameState : int32_t { PrepareGame = 5, InGame = 10, Finished = 20, CutScene = 30 };

template <>
struct platform::EnumNames<GameState> {
    static constexpr bool defined = true;
    // A new state needs an entry here and a larger array size; without the entry ToString gives
    // "Unknown".
    static constexpr std::array<std::pair<const char*, GameState>, 4> values{{
        {"PrepareGame", GameState::PrepareGame},
        {"InGame", GameState::InGame},
        {"Finished", GameState::Finished},
        {"CutScene", GameState::CutScene},
    }};
};

const char* ToString(GameState state);
