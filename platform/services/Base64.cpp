/*
 * Turns bytes into Base64 text and back by shifting them through a small bit buffer, eight bits on
 * one side and six on the other. Encoding and decoding must be given the same alphabet flag, as
 * the two alphabets differ in their last two characters.
 */
#include "platform/services/Base64.h"

#include <cstdint>

namespace platform {
namespace {

constexpr char kStandard[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kUrlSafe[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int SextetOf(char c, bool urlSafe) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == (urlSafe ? '-' : '+')) return 62;
    if (c == (urlSafe ? '_' : '/')) return 63;
    return -1;
}

}  // namespace

std::string Base64::Encode(std::string_view bytes, bool urlSafe) {
    const char* alphabet = urlSafe ? kUrlSafe : kStandard;
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    uint32_t n = 0;
    int bits = 0;
    for (unsigned char c : bytes) {
        n = (n << 8) | c;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out += alphabet[(n >> bits) & 63];
        }
    }
    // One or two left-over bytes leave 2 or 4 bits, filled with zeros on the right: "M" (77) gives
    // 19 and then 16, so "TQ==".
    if (bits > 0) out += alphabet[(n << (6 - bits)) & 63];
    if (!urlSafe)
        while (out.size() % 4 != 0)
            out += '=';
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text, bool urlSafe) {
    while (!text.empty() && text.back() == '=')
        text.remove_suffix(1);
    std::string out;
    out.reserve(text.size() * 3 / 4);
    uint32_t n = 0;
    int bits = 0;
    for (char c : text) {
        int v = SextetOf(c, urlSafe);
        if (v < 0) return std::nullopt;
        n = (n << 6) | uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += char((n >> bits) & 0xff);
        }
    }
    // Fewer than 8 bits left over are dropped, so "TQ" gives back just "M".
    return out;
}

}  // namespace platform
