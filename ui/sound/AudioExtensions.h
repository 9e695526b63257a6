#pragma once
#include "platform/audio/AudioMixer.h"

#include <string_view>

// Mixer parameters from linear volumes.
class AudioExtensions {
public:
    // 20 log10 of the linear value, floored at -80 dB (below 0.0001) and capped at 0 dB (above 1).
    static float ToDecibels(float linear);
    // Sets an exposed parameter of the mixer from a linear value; false when it has no such parameter.
    static bool SetVolume(platform::AudioMixer* mixer, std::string_view exposedName, float value);
};
