/*
 * Defines the unit kinds and the names by which field input and output can refer to them.
 */
#pragma once
#include "platform/core/FieldIO.h"

#include <array>
#include <cstdint>
#include <utility>

enum class UnitKind : int32_t { NaN = 0, UserUnit = 100, PeacefulAnimal = 200, Enemy = 500, Pet = 600, Farmer = 700 };

template <>
struct platform::EnumNames<UnitKind> {
    static constexpr bool defined = true;
    /* A new kind needs its own pair here and a larger array size. */
    static constexpr std::array<std::pair<const char*, UnitKind>, 6> values{{
        {"NaN", UnitKind::NaN},
        {"UserUnit", UnitKind::UserUnit},
        {"PeacefulAnimal", UnitKind::PeacefulAnimal},
        {"Enemy", UnitKind::Enemy},
        {"Pet", UnitKind::Pet},
        {"Farmer", UnitKind::Farmer},
    }};
};
