#pragma once
#include "platform/core/Resources.h"

// A haptic event: a constant vibration of `force` and `frequency` (0..1) lasting `time` seconds, which is also
// how long it holds its priority; `VibroDelay` seconds of real time may pass before it plays.
class VibrationEventConfig : public platform::DataAsset {
public:
    float force = 0.035f;
    float frequency = 0;
    float time = 0.02f;
    int Priority = 0;
    float VibroDelay = 0;

    float Force() const { return force; }
    float Frequency() const { return frequency; }
    float Time() const { return time; }

    // Plays this event on the game's vibration controller.
    void Play();

    template <class V>
    void Fields(V& v) {
        v("force", force);
        v("frequency", frequency);
        v("time", time);
        v("Priority", Priority);
        v("VibroDelay", VibroDelay);
    }
};
