#pragma once
#include "platform/core/Json.h"

// The idle income of each biome on the world map, kept under "PP_bin".
class MapBiomIncomeData {
public:
    // Empty biome lists, then the stored income at once; an unreadable text is logged and ignored.
    MapBiomIncomeData();

    platform::Json bioms = platform::Json::array();
};
