#pragma once
#include <optional>
#include <string>

namespace platform {

// Bytes from the operating system's cryptographic source, for secrets.
class SecureRandom {
public:
    // nullopt when the source fails.
    static std::optional<std::string> Bytes(size_t count);
    // count random bytes as lowercase hex; nullopt when the source fails.
    static std::optional<std::string> Hex(size_t count);
};

}  // namespace platform
