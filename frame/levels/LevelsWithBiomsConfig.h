#pragma once
#include "frame/levels/BiomInfo.h"

#include <string>
#include <vector>

// The authored level sequence: game biomes, the endgame biome, the world-map level and the levels that only a
// remote list names.
class LevelsWithBiomsConfig : public platform::DataAsset {
public:
    std::vector<BiomInfo> gameBioms;
    BiomInfo endgameBiom;
    LevelInfo* mapMetaInfo = nullptr;
    std::vector<LevelInfo*> additionLevelsInBuild;

    const std::vector<BiomInfo>& GameBioms() const { return gameBioms; }
    const BiomInfo& EndgameBiom() const { return endgameBiom; }
    LevelInfo* MapMetaInfo() const { return mapMetaInfo; }
    const std::vector<LevelInfo*>& AdditionLevelsInBuild() const { return additionLevelsInBuild; }

    // By exact asset name: game biomes in order, the endgame biome, the extra levels, then the world-map level.
    LevelInfo* FindLevelInfo(const std::string& name) const;

    template <class V>
    void Fields(V& v) {
        v("gameBioms", gameBioms);
        v("endgameBiom", endgameBiom);
        v("mapMetaInfo", mapMetaInfo);
        v("additionLevelsInBuild", additionLevelsInBuild);
    }
};
