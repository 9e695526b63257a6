#pragma once
#include "platform/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class Texture2D;

// A TrueType font whose glyphs are baked on demand, at whole pixel sizes, into the interface's shared atlas
// (white, coverage in alpha). A font that can't be read logs an error once and draws every visible character as a
// hollow box, so missing text shows on screen instead of vanishing. Sizes are em sizes in pixels.
class Font {
public:
    struct Glyph {
        Vector4 uv{0};      // u0, v0 (bottom), u1, v1 (top) in the atlas
        Vector2 min{0};     // bottom-left corner from the pen on the baseline, pixels, y up
        Vector2 size{0};    // pixels
        float advance = 0;  // pixels
    };

    // Never null: a font that can't be read is a placeholder.
    static std::unique_ptr<Font> Load(const std::string& path);
    // The game's fonts: "Fonts/Default.ttf" ("Fonts/Default-Bold.ttf") under resources/ when present, else DejaVu
    // Sans from the system.
    static Font& Default(bool bold = false);
    // A font file under resources/ by its relative path, cached for the run; "" is the default font.
    static Font& Named(const std::string& relativePath, bool bold = false);

    ~Font();
    bool isPlaceholder() const { return data_.empty(); }
    const std::string& path() const { return path_; }

    float Advance(uint32_t codepoint, float size) const;
    float Ascent(float size) const { return ascent_ * size; }
    float Descent(float size) const { return descent_ * size; }  // below the baseline, positive
    float LineHeight(float size) const { return (ascent_ + descent_ + lineGap_) * size; }

    // The glyph at a pixel size (rounded, 4..256), baked into the atlas on first use.
    const Glyph& GetGlyph(uint32_t codepoint, float size);
    Texture2D* atlas() const;

private:
    Font() = default;
    struct Impl;
    Glyph Bake(uint32_t codepoint, int pixels);
    struct Baked {
        Glyph glyph;
        uint64_t generation = 0;  // of the atlas it was baked into
    };

    std::string path_;
    std::vector<unsigned char> data_;
    std::unique_ptr<Impl> impl_;
    float ascent_ = 0.93f, descent_ = 0.24f, lineGap_ = 0;
    mutable std::unordered_map<uint32_t, float> advances_;  // em fractions
    std::unordered_map<uint64_t, Baked> glyphs_;
};

// Decodes UTF-8 into code points; a broken sequence reads as U+FFFD and moves on by one byte.
std::vector<uint32_t> DecodeUtf8(const std::string& text);

}  // namespace platform
