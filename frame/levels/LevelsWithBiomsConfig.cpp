/*
 * Finds authored levels by asset name, as needed to turn a remote list of names into levels; the
 * first match wins, so with equal names the list searched earlier decides.
 */
#include "frame/levels/LevelsWithBiomsConfig.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(LevelsWithBiomsConfig);

namespace {

// Null entries are passed over; a null result sends FindLevelInfo on to its next list.
LevelInfo* FindIn(const std::vector<LevelInfo*>& levels, const std::string& name) {
    for (LevelInfo* level : levels)
        if (level && level->Name() == name) return level;
    return nullptr;
}

}  // namespace

LevelInfo* LevelsWithBiomsConfig::FindLevelInfo(const std::string& name) const {
    for (const auto& biom : gameBioms)
        if (LevelInfo* found = FindIn(biom.Levels, name)) return found;
    if (LevelInfo* found = FindIn(endgameBiom.Levels, name)) return found;
    if (LevelInfo* found = FindIn(additionLevelsInBuild, name)) return found;
    if (mapMetaInfo && mapMetaInfo->Name() == name) return mapMetaInfo;
    return nullptr;
}
