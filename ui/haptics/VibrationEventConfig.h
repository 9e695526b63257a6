#pragma once
#include "platform/core/Resources.h"

// A haptic event with its priority and lock time (unscaled seconds).
class VibrationEventConfig : public platform::DataAsset {
public:
    int Priority = 0;
    float lockTime = 0;

    template <class V>
    void Fields(V& v) {
        v("Priority", Priority);
        v("lockTime", lockTime);
    }
};
