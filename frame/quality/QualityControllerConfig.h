#pragma once
#include "platform/core/Resources.h"

// The quality steps and frame-rate limits authored for the build.
class QualityControllerConfig : public platform::DataAsset {
public:
    int defaultStep = 0;
    int targetFrameRate = 60;

    template <class V>
    void Fields(V& v) {
        v("defaultStep", defaultStep);
        v("targetFrameRate", targetFrameRate);
    }
};
