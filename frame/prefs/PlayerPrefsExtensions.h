#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Byte arrays in the preferences store, kept as standard Base64 text (RFC 4648, padded, no line breaks).
class PlayerPrefsExtensions {
public:
    // Refuses an empty array (logged); otherwise SaveBytes.
    static bool SetBytesArray(std::string_view key, std::span<const uint8_t> bytes);
    // Writes the Base64 text under the key without saving the store; false on failure.
    static bool SaveBytes(std::string_view key, std::span<const uint8_t> bytes);
    // The decoded bytes; empty for a missing key; nullopt (logged) when the stored text is not valid Base64.
    static std::optional<std::vector<uint8_t>> GetBytesArray(std::string_view key);

    static std::string ToBase64(std::span<const uint8_t> bytes);
    static std::optional<std::vector<uint8_t>> FromBase64(std::string_view text);
};
