/*
 * Turns linear volumes into decibels and writes them to a mixer.
 */
#include "ui/sound/AudioExtensions.h"

#include <algorithm>
#include <cmath>

float AudioExtensions::ToDecibels(float linear) {
    // The negated test also catches NaN, which fails every comparison and so gets the floor value.
    return 20 * std::log10(!(linear >= 0.0001f) ? 0.0001f : std::min(linear, 1.0f));
}

bool AudioExtensions::SetVolume(platform::AudioMixer* mixer, std::string_view exposedName, float value) {
    return mixer && mixer->SetFloat(exposedName, ToDecibels(value));
}
