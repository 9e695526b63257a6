/*
 * Stores byte arrays as text and reads them back. SetBytesArray refuses empty input and hands the
 * rest to SaveBytes, which encodes with ToBase64; GetBytesArray decodes with FromBase64 and keeps
 * a missing key apart from damaged text.
 */
#include "frame/prefs/PlayerPrefsExtensions.h"

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for a character outside the alphabet, '=' included, so FromBase64 has to handle padding
// before it asks.
int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

bool PlayerPrefsExtensions::SetBytesArray(std::string_view key, std::span<const uint8_t> bytes) {
    if (bytes.empty()) {
        platform::Log::Error("The bytes array cannot have 0 entries when setting {0}", key);
        return false;
    }
    return SaveBytes(key, bytes);
}

bool PlayerPrefsExtensions::SaveBytes(std::string_view key, std::span<const uint8_t> bytes) {
    try {
        platform::Prefs::SetString(key, ToBase64(bytes));
        return true;
    } catch (const std::exception& e) {
        platform::Log::Error("PlayerPrefsExtensions: bytes under {0} were not stored: {1}", key, e.what());
        return false;
    }
}

std::optional<std::vector<uint8_t>> PlayerPrefsExtensions::GetBytesArray(std::string_view key) {
    if (!platform::Prefs::HasKey(key)) return std::vector<uint8_t>();
    auto bytes = FromBase64(platform::Prefs::GetString(key));
    if (!bytes) platform::Log::Error("PlayerPrefsExtensions: the text under {0} is not valid Base64", key);
    return bytes;
}

std::string PlayerPrefsExtensions::ToBase64(std::span<const uint8_t> bytes) {
    std::string out;
    // Four characters for each started group of three bytes: 5 bytes give 7 / 3 * 4 = 8. The
    // division must come first.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += ALPHABET[(n >> 18) & 63];
        out += ALPHABET[(n >> 12) & 63];
        out += ALPHABET[(n >> 6) & 63];
        out += ALPHABET[n & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes are left, placed at the top of the 24 bits with zeros below: "M"
        // becomes "TQ==" and "Ma" becomes "TWE=".
        uint32_t n = bytes[i] << 16;
        if (rest == 2) n |= bytes[i + 1] << 8;
        out += ALPHABET[(n >> 18) & 63];
        out += ALPHABET[(n >> 12) & 63];
        out += rest == 2 ? ALPHABET[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> PlayerPrefsExtensions::FromBase64(std::string_view text) {
    // Empty text passes this test and decodes to an empty array.
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int pad = 0;
        // Padding is accepted only at the end of the last group. Elsewhere '=' reaches SextetOf
        // and fails the whole text, as in "TQ==TWFu" or "T===".
        if (last && text[i + 3] == '=') pad = text[i + 2] == '=' ? 2 : 1;
        uint32_t n = 0;
        for (size_t k = 0; k < 4; ++k) {
            int v = k >= 4 - static_cast<size_t>(pad) ? 0 : SextetOf(text[i + k]);
            if (v < 0) return std::nullopt;
            n = (n << 6) | static_cast<uint32_t>(v);
        }
        // For "TQ==" the sextets 19, 16, 0, 0 give n = 0x4D0000; with pad 2 only the top byte,
        // 0x4D, is kept.
        out.push_back(static_cast<uint8_t>(n >> 16));
        if (pad < 2) out.push_back(static_cast<uint8_t>(n >> 8));
        if (pad < 1) out.push_back(static_cast<uint8_t>(n));
    }
    return out;
}
