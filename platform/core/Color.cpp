/*
 * Blends colours and converts them to and from hex text. The hex functions scale each channel
 * straight between 0..1 and 0..255 without a gamma step, so a parsed byte comes back unchanged
 * when written.
 */
#include "platform/core/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace platform {

Color Color::Lerp(const Color& x, const Color& y, float t) {
    // Clamped, so the result never goes beyond x or y.
    t = std::clamp(t, 0.0f, 1.0f);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour.
    uint32_t v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        uint32_t byte = 0;
        for (int k = 0; k < 2; ++k) {
            char ch = hex[i * 2 + k];
            int d = (ch >= '0' && ch <= '9')   ? ch - '0'
                    : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                    : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                               : -1;
            if (d < 0) return std::nullopt;
            // "7f" becomes 7 * 16 + 15 = 127.
            byte = byte * 16 + static_cast<uint32_t>(d);
        }
        v[i] = byte;
    }
    return Color(v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f);
}

std::string Color::ToHex() const {
    // Rounds to the nearest byte: 0.5 gives 127.5, thus 128 or "80". Channels outside 0..1 are
    // clamped first.
    auto byte = [](float f) { return static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace platform
