#pragma once
#include "platform/core/Resources.h"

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
    std::vector<char> out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<char>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<char>(v));
        out.push_back(static_cast<char>(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(formatCode);
    u16(1);
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>((i % 40) < 20 ? 2000 : -2000));
    return out;
}

// A resources folder of its own for one test; the shared root and asset cache come back afterwards.
class TempResources {
public:
    TempResources() {
        previous_ = platform::Resources::Root();
        root_ =
            std::filesystem::temp_directory_path() /
            ("blockyard-audio-" + std::to_string(reinterpret_cast<uintptr_t>(this)) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(root_ / "audio");
        platform::Resources::ClearCache();
        platform::Resources::SetRoot(root_.string());
    }
    ~TempResources() {
        platform::Resources::ClearCache();
        platform::Resources::SetRoot(previous_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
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
