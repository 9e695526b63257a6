#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// Plays a clip at another pitch by resampling its decoded samples: pitch 2 is an octave up and half as long.
// SDL2_mixer has no pitch of its own, so the device backend keeps a resampled copy per clip and pitch.
class AudioResampler {
public:
    static constexpr float MIN_PITCH = 0.1f;
    static constexpr float MAX_PITCH = 8.0f;

    // The pitch a voice is heard at: clamped to the range above; 1 when it is not a number.
    static float Clamp(float pitch);
    // Interleaved 16-bit frames of `channels` channels read at `pitch` times their rate, by linear interpolation
    // between neighbouring frames of each channel. A pitch of 1 (or no channels) gives a copy.
    static std::vector<int16_t> ForPitch(std::span<const int16_t> samples, int channels, float pitch);
};

}  // namespace platform
