#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// SHA-256 and HMAC-SHA-256 (OpenSSL), for deriving account ids and signing session tokens.
class Sha256 {
public:
    using Digest = std::array<uint8_t, 32>;

    static Digest Hash(std::string_view data);
    static Digest Hmac(std::string_view key, std::string_view message);
    static std::string Hex(const Digest& digest);
    static std::string Hex(std::string_view bytes);
};

}  // namespace platform
