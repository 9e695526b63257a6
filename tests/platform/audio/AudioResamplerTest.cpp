#include <gtest/gtest.h>

#include "platform/audio/AudioResampler.h"

#include <cmath>
#include <limits>
#include <vector>

using platform::AudioResampler;

namespace {

// A sine of `cycles` whole periods over `frames` frames, on every channel (channel c at 1/(c+1) the amplitude).
std::vector<int16_t> Sine(int frames, int channels, double cycles) {
    std::vector<int16_t> out;
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            out.push_back(
                static_cast<int16_t>(std::lround(std::sin(2 * M_PI * cycles * i / frames) * 12000 / (c + 1))));
    return out;
}

// Rising zero crossings of one channel: the periods heard.
int RisingCrossings(const std::vector<int16_t>& s, int channels, int channel) {
    int n = 0;
    for (size_t i = channels + channel; i < s.size(); i += channels)
        if (s[i - channels] < 0 && s[i] >= 0) ++n;
    return n;
}

TEST(AudioResampler, PitchChangesTheLengthAndTheFrequencyOfEveryChannel) {
    struct Case {
        float pitch;
        int frames;     // expected length
        int crossings;  // periods still whole, so the frequency rises or falls by the pitch
    };
    const std::vector<int16_t> in = Sine(4000, 2, 20);
    ASSERT_EQ(RisingCrossings(in, 2, 0), 19);
    for (const Case& c : {Case{2.0f, 2000, 19}, Case{0.5f, 8000, 19}, Case{1.25f, 3200, 19}}) {
        const std::vector<int16_t> out = AudioResampler::ForPitch(in, 2, c.pitch);
        ASSERT_EQ(out.size(), static_cast<size_t>(c.frames) * 2) << "pitch " << c.pitch;
        EXPECT_EQ(RisingCrossings(out, 2, 0), c.crossings) << "pitch " << c.pitch;
        EXPECT_EQ(RisingCrossings(out, 2, 1), c.crossings) << "pitch " << c.pitch;
        // The channels stay apart: the second keeps half the first's level.
        int peak0 = 0, peak1 = 0;
        for (size_t i = 0; i < out.size(); i += 2) {
            peak0 = std::max(peak0, std::abs(int(out[i])));
            peak1 = std::max(peak1, std::abs(int(out[i + 1])));
        }
        EXPECT_NEAR(peak0, 12000, 150) << "pitch " << c.pitch;
        EXPECT_NEAR(peak1, 6000, 150) << "pitch " << c.pitch;
    }
}

TEST(AudioResampler, OddInputIsKeptOrClamped) {
    const std::vector<int16_t> in = Sine(1000, 1, 5);
    EXPECT_EQ(AudioResampler::ForPitch(in, 1, 1.0f), in);
    EXPECT_EQ(AudioResampler::ForPitch(in, 0, 2.0f), in) << "no channels: untouched";
    EXPECT_EQ(AudioResampler::ForPitch(in, 1, std::numeric_limits<float>::quiet_NaN()), in);
    EXPECT_EQ(AudioResampler::ForPitch({}, 1, 2.0f).size(), 0u);
    EXPECT_EQ(AudioResampler::ForPitch(in, 1, 0.0f).size(), 10000u) << "at most ten times longer";
    EXPECT_EQ(AudioResampler::ForPitch(in, 1, 100.0f).size(), 125u) << "at most eight times shorter";
}

}  // namespace
