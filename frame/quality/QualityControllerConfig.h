#pragma once
#include "frame/quality/QualityInfo.h"
#include "platform/core/Resources.h"

#include <vector>

// The quality steps, best first, and the length of a measuring window in seconds of counted frame time.
class QualityControllerConfig : public platform::DataAsset {
public:
    std::vector<QualityInfo> Qualities;
    float CollectStatsTime = 5;

    template <class V>
    void Fields(V& v) {
        v("Qualities", Qualities);
        v("CollectStatsTime", CollectStatsTime);
    }
};
