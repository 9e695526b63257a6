/*
 * Holds a colour as four floats, opaque black by default, with named constants usable at compile
 * time. Constructors and WithAlpha store what they are given; a channel outside the range is
 * clamped only when ToHex writes it.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Linear RGBA in [0, 1].
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    static Color Lerp(const Color& a, const Color& b, float t);
    // "#rrggbb" or "#rrggbbaa"
    static std::optional<Color> FromHex(std::string_view hex);
    // Writes alpha too: opaque red gives "#ff0000ff".
    std::string ToHex() const;
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Compares the floats exactly, so colours that differ by a rounding error are unequal.
    bool operator==(const Color&) const = default;
};

}  // namespace platform
