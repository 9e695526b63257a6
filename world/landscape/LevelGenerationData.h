#pragma once
#include "platform/core/Math.h"

#include <vector>

class ThingConfig;

// One layer of a solid mining zone: how full it is and the weighted kinds of its blocks.
class LevelGenerationData {
public:
    class ThingGenerationData {
    public:
        ::ThingConfig* ThingConfig = nullptr;
        float Weight = 0;
        platform::Vector2 WightRange{0};  // computed: the half-open share [start, end) on the weight line

        template <class V>
        void Fields(V& v) {
            v("ThingConfig", ThingConfig);
            v("Weight", Weight);
        }
    };

    float FillRate = 1;
    std::vector<ThingGenerationData> ThingsDatas;
    float SumWeight = 0;  // computed

    template <class V>
    void Fields(V& v) {
        v("FillRate", FillRate);
        v("ThingsDatas", ThingsDatas);
    }

    // Lays the kinds out on the weight line in order.
    void Prepare();
    // A kind drawn by weight; the first entry's when the draw falls on no share; none without entries.
    ::ThingConfig* GetRandomThingConfig() const;
};
