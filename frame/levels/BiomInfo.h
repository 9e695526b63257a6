#pragma once
#include "frame/levels/LevelInfo.h"

#include <string>
#include <vector>

// A biome: a name and its levels in play order.
class BiomInfo {
public:
    std::string Name;
    std::vector<LevelInfo*> Levels;

    // A new biome of the same name with a copy of the list (the same level assets).
    BiomInfo CloneBiom() const { return *this; }
    int CountOfGameType(GameType type) const;
    int LevelCount() const { return static_cast<int>(Levels.size()); }

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Levels", Levels);
    }
};
