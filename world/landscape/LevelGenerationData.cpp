#include "world/landscape/LevelGenerationData.h"

#include "platform/core/Random.h"

#include <limits>

void LevelGenerationData::Prepare() {
    float sum = 0;
    for (auto& data : ThingsDatas) {
        data.WightRange = {sum, sum + data.Weight};
        sum += data.Weight;
    }
    SumWeight = sum;
}

ThingConfig* LevelGenerationData::GetRandomThingConfig() const {
    if (ThingsDatas.empty()) return nullptr;
    if (SumWeight > std::numeric_limits<float>::denorm_min()) {
        const float r = platform::Random::Range(0.0f, SumWeight);
        for (const auto& data : ThingsDatas)
            if (data.WightRange.x <= r && r < data.WightRange.y) return data.ThingConfig;
    }
    return ThingsDatas.front().ThingConfig;
}
