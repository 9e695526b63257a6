/*
 * Gives each kind of building a fixed int32_t number and, through the EnumNames specialisation, a
 * table that pairs every enumerator with its spelling as text. The two lists are kept by hand, so
 * a new kind has to be added to both.
 */
#pragma once
#include "platform/core/FieldIO.h"

#include <cstdint>
#include <utility>

// What a building is, found from its parts. No building is ever a ResourceGenerator.
enum class BuildingType : int32_t {
    // The numbers are written out, so adding or reordering enumerators leaves the existing values
    // unchanged.
    Non = 0,
    Factory = 10,
    Farm = 20,
    ResourceGenerator = 30,
    MainBuilding = 31,
    Boat = 50,
    Teleport = 60,
    Stairs = 70,
    Elevator = 80,
    Bungie = 90,
    Dum = 100,
    SledHill = 110
};

template <>
struct platform::EnumNames<BuildingType> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, BuildingType> values[] = {
        {"Non", BuildingType::Non},
        {"Factory", BuildingType::Factory},
        {"Farm", BuildingType::Farm},
        {"ResourceGenerator", BuildingType::ResourceGenerator},
        {"MainBuilding", BuildingType::MainBuilding},
        {"Boat", BuildingType::Boat},
        {"Teleport", BuildingType::Teleport},
        {"Stairs", BuildingType::Stairs},
        {"Elevator", BuildingType::Elevator},
        {"Bungie", BuildingType::Bungie},
        {"Dum", BuildingType::Dum},
        {"SledHill", BuildingType::SledHill}};
};
