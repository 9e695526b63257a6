#pragma once
#include "platform/core/Color.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"

#include <string>

namespace platform {

class Font;

enum class TextAlignment { Left, Center, Right };

template <>
struct EnumNames<TextAlignment> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, TextAlignment> values[] = {
        {"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}};
};

// Text in the world on its object's x-y plane, facing -z, alpha blended. One em is characterSize × fontSize / 10
// world units; the anchor places the block of lines on the object, the alignment lines them up within it. The
// font is a file under resources/ ("" for the game's default); one that can't be read draws boxes.
class TextMesh : public Renderer {
public:
    std::string text;
    std::string font;
    int fontSize = 13;
    float characterSize = 1;
    float lineSpacing = 1;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    Color color = Color::White();

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("text", text);
        v("font", font);
        v("fontSize", fontSize);
        v("characterSize", characterSize);
        v("lineSpacing", lineSpacing);
        v("anchor", anchor);
        v("alignment", alignment);
        v("color", color);
    }

    Bounds bounds() const override;
    void Collect(RenderFrame& frame, const Camera& camera) override;
    // The text's block in local units: min x, min y, max x, max y.
    Vector4 LocalRect() const;

private:
    Font& UsedFont() const;
    float Em() const { return characterSize * static_cast<float>(fontSize) * 0.1f; }
};

}  // namespace platform
