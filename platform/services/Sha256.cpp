/*
 * Computes SHA-256 digests and HMACs with one-shot OpenSSL calls and writes bytes as lowercase
 * hex. The functions keep no state, and the digest form of Hex forwards to the text form, so both
 * share one format.
 */
#include "platform/services/Sha256.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace platform {

Sha256::Digest Sha256::Hash(std::string_view data) {
    Digest out{};
    unsigned int size = 0;
    EVP_Digest(data.data(), data.size(), out.data(), &size, EVP_sha256(), nullptr);
    return out;
}

Sha256::Digest Sha256::Hmac(std::string_view key, std::string_view message) {
    Digest out{};
    unsigned int size = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
         message.size(), out.data(), &size);
    return out;
}

std::string Sha256::Hex(const Digest& digest) {
    return Hex(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

std::string Sha256::Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // The loop byte must be unsigned: 0xAB shifts to 10 and masks to 11, giving "ab", whereas a
    // negative char would index before the table.
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

}  // namespace platform
