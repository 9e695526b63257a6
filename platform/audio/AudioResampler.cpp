/*
 * Changes the pitch of 16-bit samples by stepping through their frames at another rate and
 * blending neighbours.
 */
#include "platform/audio/AudioResampler.h"

#include <algorithm>
#include <cmath>

namespace platform {

float AudioResampler::Clamp(float pitch) {
    // std::clamp would let NaN through. Infinity also ends up as 1 here, not as MAX_PITCH.
    if (!std::isfinite(pitch)) return 1;
    return std::clamp(pitch, MIN_PITCH, MAX_PITCH);
}

std::vector<int16_t> AudioResampler::ForPitch(std::span<const int16_t> samples, int channels, float pitch) {
    pitch = Clamp(pitch);
    if (channels <= 0 || pitch == 1) return {samples.begin(), samples.end()};
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    if (frames == 0) return {};
    // Rounded up: 3 frames at pitch 2 give 2, read at positions 0 and 2. The clamp's lower limit
    // keeps the divisor above zero.
    const auto outFrames = static_cast<size_t>(std::ceil(static_cast<double>(frames) / pitch));
    std::vector<int16_t> out(outFrames * static_cast<size_t>(channels));
    for (size_t i = 0; i < outFrames; ++i) {
        const double at = static_cast<double>(i) * pitch;
        const size_t a = std::min(static_cast<size_t>(at), frames - 1);
        // Past the last frame both neighbours are that frame, so its value is held: 2 frames at
        // pitch 0.5 end with position 1.5, which reads frame 1.
        const size_t b = std::min(a + 1, frames - 1);
        const double t = at - static_cast<double>(a);
        for (int c = 0; c < channels; ++c) {
            const double va = samples[a * channels + c];
            const double vb = samples[b * channels + c];
            out[i * channels + c] = static_cast<int16_t>(std::lround(va + (vb - va) * t));
        }
    }
    return out;
}

}  // namespace platform
