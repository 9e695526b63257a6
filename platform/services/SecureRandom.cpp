/*
 * Fills a buffer from the kernel's random source, as raw bytes or as hex; a failure gives no value
 * instead of partly random bytes.
 */
#include "platform/services/SecureRandom.h"

#include "platform/services/Sha256.h"

#include <sys/random.h>
#include <cerrno>

namespace platform {

std::optional<std::string> SecureRandom::Bytes(size_t count) {
    std::string out(count, '\0');
    size_t filled = 0;
    while (filled < count) {
        // getrandom may deliver fewer bytes than asked for, so the next call continues behind
        // those already filled.
        ssize_t n = getrandom(out.data() + filled, count - filled, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        filled += size_t(n);
    }
    return out;
}

// The count is in bytes: 8 gives 16 characters.
std::optional<std::string> SecureRandom::Hex(size_t count) {
    auto bytes = Bytes(count);
    if (!bytes) return std::nullopt;
    return Sha256::Hex(std::string_view(*bytes));
}

}  // namespace platform
