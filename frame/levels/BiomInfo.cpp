/*
 * Counts a biome's levels of one kind, skipping null entries, which LevelCount() does include.
 */
#include "frame/levels/BiomInfo.h"

#include <algorithm>

int BiomInfo::CountOfGameType(GameType type) const {
    return static_cast<int>(
        std::count_if(Levels.begin(), Levels.end(), [type](const LevelInfo* l) { return l && l->GameType == type; }));
}
