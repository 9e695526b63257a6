#pragma once
#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/ui/UiRect.h"

#include <string>
#include <vector>

namespace platform {

class Sprite;
class Object;

struct UiVertex {
    Vector2 position;  // screen pixels, y up
    Vector2 uv;        // 0..1 over the sprite's rectangle
    Color color;
};

// Triangles of one texture and material, or one line of text.
struct UiDrawItem {
    enum class Kind { Triangles, Text };
    Kind kind = Kind::Triangles;
    const Sprite* sprite = nullptr;         // none: plain colour
    const Object* texture = nullptr;        // a texture drawn as is (raw images)
    std::string material;                   // "" or "UI/Grayscale"
    const Object* materialAsset = nullptr;  // a material of the element's own: its colour, main texture, offset, scale
    std::vector<UiVertex> vertices;
    std::vector<uint16_t> indices;
    // Text: one run of one size and colour, its baseline's left end in screen pixels.
    std::string text;
    Vector2 origin{0};
    float fontSize = 0;  // pixels
    bool bold = false;
    Color color;
    UiRect clip{0, 0, 0, 0};
};

// What the interface draws this frame, back to front.
struct UiDrawList {
    std::vector<UiDrawItem> items;
    void Clear() { items.clear(); }
};

// Glyph metrics the text layout needs; the renderer installs the real font's, this default approximates.
class UiFontMetrics {
public:
    virtual ~UiFontMetrics() = default;
    // Advance of one UTF-8 code point at a pixel size.
    virtual float Advance(uint32_t codepoint, float size, bool bold) const;
    virtual float LineHeight(float size) const { return size * 1.17f; }
    virtual float Ascent(float size) const { return size * 0.93f; }
};

}  // namespace platform
