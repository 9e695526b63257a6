/*
 * Loads audio clips by reading their headers for sample rate, channels and length. A load by name
 * reaches LoadClipAsset, which finds the file and hands its path to AudioClip::FromFile. That
 * looks at the first four bytes and picks the WAV or Ogg reader, and both fill the same
 * ClipHeader. Failures travel back as a null clip with a reason in the error string, which
 * LoadClipAsset logs.
 */
#include "platform/audio/AudioClip.h"

#include "platform/core/Log.h"

#include <array>
#include <cstdint>
#include <fstream>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace platform {
namespace {

struct ClipHeader {
    int frequency = 0;
    int channels = 0;
    long samples = 0;
};

// Builds the number from little-endian bytes whatever the machine's byte order: 44 AC 00 00 (hex)
// gives 44100. Widening each byte before the shift keeps the top one out of a signed int's sign
// bit.
uint32_t ReadU32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t ReadU16(const unsigned char* p) {
    return uint16_t(p[0] | p[1] << 8);
}

// Walks the RIFF chunks for "fmt " and "data"; a data chunk cut short by the end of the file counts as far as
// it goes.
bool ReadWavHeader(std::ifstream& in, ClipHeader& out, std::string* error) {
    in.seekg(0, std::ios::end);
    const std::streamoff fileSize = in.tellg();
    // FromFile has already read the first four bytes, so the stream must go back to the start
    // before the whole RIFF header is read.
    in.seekg(0);
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
        std::string_view(reinterpret_cast<char*>(riff.data() + 8), 4) != "WAVE") {
        *error = "not a RIFF WAVE file";
        return false;
    }
    int blockAlign = 0;
    std::streamoff dataBytes = -1;
    std::streamoff at = 12;
    // Each pass needs room for an 8-byte chunk head, and the walk ends at the first data chunk, so
    // the format chunk has to come before it.
    while (at + 8 <= fileSize && dataBytes < 0) {
        std::array<unsigned char, 8> head{};
        in.seekg(at);
        if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) break;
        const std::string_view id(reinterpret_cast<char*>(head.data()), 4);
        const std::streamoff size = ReadU32(head.data() + 4);
        if (id == "fmt ") {
            std::array<unsigned char, 16> fmt{};
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) {
                *error = "its format chunk is cut short";
                return false;
            }
            out.channels = ReadU16(fmt.data() + 2);
            out.frequency = static_cast<int>(ReadU32(fmt.data() + 4));
            blockAlign = ReadU16(fmt.data() + 12);
        } else if (id == "data") {
            // With the chunk head at 36 in a file of 844 bytes, a claimed size of 1000 is cut to
            // 844 - 44 = 800 bytes.
            dataBytes = std::min(size, fileSize - (at + 8));
        }
        // RIFF pads chunks to an even length without counting the pad byte in the size: a 5-byte
        // chunk at 12 puts the next one at 12 + 8 + 5 + 1 = 26.
        at += 8 + size + (size & 1);
    }
    // These checks also protect the division by blockAlign below and the one by frequency in
    // FromFile.
    if (out.channels <= 0 || out.frequency <= 0 || blockAlign <= 0) {
        *error = "it has no usable format chunk";
        return false;
    }
    if (dataBytes < 0) {
        *error = "it has no data chunk";
        return false;
    }
    // A block holds one sample for each channel, so this counts samples per channel: 800 bytes in
    // blocks of 4 make 200. An incomplete last block is dropped.
    out.samples = static_cast<long>(dataBytes / blockAlign);
    return true;
}

bool ReadOggHeader(const std::string& path, ClipHeader& out, std::string* error) {
    int code = 0;
    stb_vorbis* v = stb_vorbis_open_filename(path.c_str(), &code, nullptr);
    if (!v) {
        *error = fmt::format("not an Ogg Vorbis stream (error {})", code);
        return false;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(v);
    out.frequency = static_cast<int>(info.sample_rate);
    out.channels = info.channels;
    out.samples = static_cast<long>(stb_vorbis_stream_length_in_samples(v));
    // Closed before the checks, so neither return leaves the decoder open.
    stb_vorbis_close(v);
    if (out.frequency <= 0 || out.channels <= 0) {
        *error = "its stream has no sample rate";
        return false;
    }
    return true;
}

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Resources' loader for clips: the name with ".wav" or ".ogg" (or the name itself when it has one).
Object* LoadClipAsset(std::string_view name) {
    std::string file;
    if (EndsWith(name, ".wav") || EndsWith(name, ".ogg")) {
        if (Resources::Exists(name)) file = std::string(name);
    } else {
        // The order matters: when both files exist, the WAV is taken.
        for (const char* ext : {".wav", ".ogg"})
            if (Resources::Exists(std::string(name) + ext)) {
                file = std::string(name) + ext;
                break;
            }
    }
    std::string error;
    std::unique_ptr<AudioClip> clip;
    if (file.empty())
        error = "no such WAV or OGG file";
    else
        clip = AudioClip::FromFile(Resources::PathOf(file), &error);
    if (!clip) {
        if (Resources::FirstReport(name))
            Log::Error("Can't load audio clip \"{}\" from {}: {}", name, Resources::Root(), error);
        return nullptr;
    }
    // The plain pointer is taken before the move, as the clip then belongs to Resources. It is
    // stored under the name asked for, without any extension added here.
    AudioClip* raw = clip.get();
    Resources::Add(std::string(name), std::move(clip));
    return raw;
}

// Initialising this constant is what registers the loader; its value is not used.
[[maybe_unused]] const bool clipLoaderSet = Resources::SetLoader(typeid(AudioClip), &LoadClipAsset);

}  // namespace

std::unique_ptr<AudioClip> AudioClip::FromFile(const std::string& path, std::string* error) {
    std::string ignored;
    // Callers may pass null; pointing at a local string lets the readers write their reason
    // without checking.
    if (!error) error = &ignored;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "the file can't be opened";
        return nullptr;
    }
    std::array<char, 4> magic{};
    in.read(magic.data(), magic.size());
    ClipHeader header;
    // The content decides, not the extension, so an Ogg file named ".wav" still loads. In a file
    // shorter than four bytes the rest of the tag stays zero and matches neither format.
    const std::string_view tag(magic.data(), 4);
    bool ok = false;
    if (tag == "RIFF") {
        ok = ReadWavHeader(in, header, error);
    } else if (tag == "OggS") {
        // ReadOggHeader opens the path by itself, so this stream is no longer needed.
        in.close();
        ok = ReadOggHeader(path, header, error);
    } else {
        *error = "neither a WAV nor an Ogg file";
    }
    if (!ok) return nullptr;
    auto clip = std::make_unique<AudioClip>();
    clip->path_ = path;
    clip->frequency_ = header.frequency;
    clip->channels_ = header.channels;
    clip->samples_ = header.samples;
    // Divided as doubles to keep precision for long clips. 441000 samples at 44100 Hz give exactly
    // 10 seconds, which is not above the limit and so is not streamed.
    clip->length_ = static_cast<float>(static_cast<double>(header.samples) / header.frequency);
    clip->streamed_ = clip->length_ > STREAM_ABOVE_SECONDS;
    return clip;
}

AudioClip* AudioClip::Load(std::string_view name) {
    return Resources::Load<AudioClip>(name);
}

}  // namespace platform
