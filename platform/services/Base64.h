#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Base64 text of bytes: the standard alphabet with padding, or the URL-safe one without (session tokens).
class Base64 {
public:
    static std::string Encode(std::string_view bytes, bool urlSafe = false);
    // Padding is optional; nullopt for a character outside the alphabet.
    static std::optional<std::string> Decode(std::string_view text, bool urlSafe = false);
};

}  // namespace platform
