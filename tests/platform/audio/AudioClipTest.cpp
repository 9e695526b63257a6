/*
 * Loads small WAV files by resource name and checks the length, sample count and streaming choice
 * that come back, or the null and single error when a file can't be used. Each test writes its
 * files into a TempResources folder, which has to exist before the first load.
 */
#include <gtest/gtest.h>

#include "AudioTestFiles.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

using platform::AudioClip;
using platform::LogCapture;
using platform::LogLevel;

TEST(AudioClip, ReadsLengthAndFormatOfWavFiles) {
    audiotest::TempResources res;
    res.Write("audio/tone.wav", audiotest::WavBytes(0.5));
    res.Write("audio/long.wav", audiotest::WavBytes(AudioClip::STREAM_ABOVE_SECONDS + 1, 4000));
    auto cut = audiotest::WavBytes(1.0);
    // 1000 samples of 2 bytes stay behind the 44-byte header, so the clip must measure 1000 / 8000
    // = 0.125 s, not the 1 s its header claims.
    cut.resize(44 + 2000);  // the data chunk claims 16000 bytes
    res.Write("audio/cut.wav", cut);

    struct Case {
        const char* name;
        float length;
        long samples;
        bool streamed;
    };
    for (const Case& c : {Case{"audio/tone", 0.5f, 4000, false}, Case{"audio/tone.wav", 0.5f, 4000, false},
                          Case{"audio/cut", 0.125f, 1000, false},
                          Case{"audio/long", AudioClip::STREAM_ABOVE_SECONDS + 1, 44000, true}}) {
        SCOPED_TRACE(c.name);
        AudioClip* clip = AudioClip::Load(c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_FLOAT_EQ(clip->length(), c.length);
        EXPECT_EQ(clip->samples(), c.samples);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->isStreamed(), c.streamed);
    }
    // Loading a name again has to give the same object, so clips can be compared by pointer.
    EXPECT_EQ(AudioClip::Load("audio/tone"), AudioClip::Load("audio/tone"));
}

TEST(AudioClip, MissingOrUnreadableFilesAreLoggedOnceAndGiveNoClip) {
    audiotest::TempResources res;
    res.Write("audio/text.wav", std::string("this is not a sound"));
    res.Write("audio/fake.ogg", std::string("OggS and then nothing that decodes"));
    auto noData = audiotest::WavBytes(0.1);
    // 36 bytes keep the header up to the end of the format chunk and stop just before the "data"
    // tag.
    noData.resize(36);
    res.Write("audio/nodata.wav", noData);

    for (const char* name : {"audio/none", "audio/text", "audio/fake", "audio/nodata"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_EQ(AudioClip::Load(name), nullptr);
        // The second load must fail as well, yet add no second error.
        EXPECT_EQ(AudioClip::Load(name), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, name));
    }
}
