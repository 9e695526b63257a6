#pragma once
#include <string>

// One quality step: the rendering quality level it applies, its frame-rate cap and the lowest average frame rate
// it tolerates before the game moves one step down.
struct QualityInfo {
    std::string Name;
    int MaxFPS = 0;
    int QualityIndex = 0;
    float AverageFpsForDowngrade = 0;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("MaxFPS", MaxFPS);
        v("QualityIndex", QualityIndex);
        v("AverageFpsForDowngrade", AverageFpsForDowngrade);
    }
};
