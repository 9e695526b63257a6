/*
 * Searches the EnumNames table for the state's name, giving "Unknown" for a value without an
 * entry.
 */
#include "frame/states/GameState.h"

const char* ToString(GameState state) {
    for (const auto& [name, value] : platform::EnumNames<GameState>::values)
        if (value == state) return name;
    return "Unknown";
}
