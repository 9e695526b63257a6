/*
 * Builds WAV files in memory and gives a test a private resources folder to write them to.
 * Creating a TempResources switches the shared resources root, Write fills the folder, and the
 * destructor switches back and deletes it, so clips must be loaded while the object lives.
 */
#pragma once
#include "platform/core/Resources.h"

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace audiotest {

// 16-bit mono PCM of a quiet tone; formatCode 1 is PCM, anything else makes a header SDL can't decode.
inline std::vector<char> WavBytes(double seconds, int rate = 8000, uint16_t formatCode = 1) {
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    const uint32_t dataBytes = samples * 2;
    std::vector<char> out(44 + dataBytes);
    size_t at = 0;
    // Writes the low byte first, as WAV files need, whatever the byte order of the machine.
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out[at++] = static_cast<char>(v >> (8 * i));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            out[at++] = t[i];
    };
    tag("RIFF");
    // The size field leaves out the 8 bytes of the tag and the size itself: 44 + dataBytes - 8.
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(formatCode, 2);
    put(1, 2);
    put(static_cast<uint32_t>(rate), 4);
    put(static_cast<uint32_t>(rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    // A square wave with a period of 40 samples, 200 Hz at the default rate. The cast to 16 bits
    // keeps the two's complement pattern of -2000.
    for (uint32_t i = 0; i < samples; ++i)
        put((i % 40) < 20 ? 2000u : static_cast<uint16_t>(-2000), 2);
    return out;
}

// A resources folder of its own for one test; the shared root and asset cache come back afterwards.
class TempResources {
public:
    TempResources() {
        previous_ = platform::Resources::Root();
        // The process id keeps parallel test runs apart, the counter keeps folders within one
        // process apart.
        root_ = std::filesystem::temp_directory_path() /
                ("blockyard-audio-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(root_ / "audio");
        platform::Resources::SetRoot(root_.string());
    }
    ~TempResources() {
        platform::Resources::SetRoot(previous_);
        // With an error code remove_all reports failure without throwing a filesystem error, which
        // must not escape a destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // Only the audio subfolder is created beforehand, so other subfolders can't be written to. The
    // stream is a temporary: the file is closed when the statement ends and can be loaded right
    // away.
    void Write(const std::string& relative, const std::vector<char>& bytes) const {
        std::ofstream(root_ / relative, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    void Write(const std::string& relative, const std::string& text) const {
        Write(relative, std::vector<char>(text.begin(), text.end()));
    }

private:
    static inline int counter_ = 0;
    std::filesystem::path root_;
    std::string previous_;
};

}  // namespace audiotest
