#include "platform/render/TextMesh.h"

#include "platform/core/Registration.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/Texture.h"

#include <algorithm>

namespace platform {

BLOCKYARD_REGISTER(TextMesh);

namespace {

// Glyphs are baked at this size and scaled to the world.
constexpr float kBakeSize = 64;

std::vector<std::vector<uint32_t>> SplitLines(const std::string& text) {
    std::vector<std::vector<uint32_t>> lines(1);
    for (uint32_t cp : DecodeUtf8(text)) {
        if (cp == '\n')
            lines.emplace_back();
        else if (cp != '\r')
            lines.back().push_back(cp);
    }
    return lines;
}

}  // namespace

Font& TextMesh::UsedFont() const {
    return Font::Named(font);
}

Vector4 TextMesh::LocalRect() const {
    Font& f = UsedFont();
    float em = Em();
    auto lines = SplitLines(text);
    float width = 0;
    for (const auto& line : lines) {
        float w = 0;
        for (uint32_t cp : line)
            w += f.Advance(cp, em);
        width = std::max(width, w);
    }
    float height = f.LineHeight(em) * lineSpacing * static_cast<float>(lines.size());
    int col = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    float left = col == 0 ? 0 : col == 1 ? -width * 0.5f : -width;
    float top = row == 0 ? 0 : row == 1 ? height * 0.5f : height;
    return Vector4(left, top - height, left + width, top);
}

Bounds TextMesh::bounds() const {
    Vector4 r = LocalRect();
    const Transform& t = *transform();
    Vector3 corners[4] = {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.z, r.y, 0}),
                          t.TransformPoint({r.z, r.w, 0}), t.TransformPoint({r.x, r.w, 0})};
    return BoundsOf(corners);
}

void TextMesh::Collect(RenderFrame& frame, const Camera& camera) {
    if (text.empty()) return;
    Font& f = UsedFont();
    float em = Em();
    float toWorld = em / kBakeSize;
    auto lines = SplitLines(text);
    for (const auto& line : lines)
        for (uint32_t cp : line)
            f.GetGlyph(cp, kBakeSize);
    Vector4 block = LocalRect();
    float lineHeight = f.LineHeight(em) * lineSpacing;
    const Transform& t = *transform();
    Color c = Tint(color, MaterialAt(0)->color);
    frame.BeginDynamic(f.atlas(), true, glm::distance(camera.transform()->position(), t.position()));
    float baseline = block.w - f.Ascent(em);
    for (const auto& line : lines) {
        float width = 0;
        for (uint32_t cp : line)
            width += f.Advance(cp, em);
        float blockWidth = block.z - block.x;
        float pen = block.x + (alignment == TextAlignment::Left     ? 0
                               : alignment == TextAlignment::Center ? (blockWidth - width) * 0.5f
                                                                    : blockWidth - width);
        for (uint32_t cp : line) {
            const Font::Glyph& g = f.GetGlyph(cp, kBakeSize);
            if (g.size.x > 0) {
                Vector2 a = Vector2(pen, baseline) + g.min * toWorld, b = a + g.size * toWorld;
                frame.AddQuad(t.TransformPoint({a.x, a.y, 0}), t.TransformPoint({b.x, a.y, 0}),
                              t.TransformPoint({b.x, b.y, 0}), t.TransformPoint({a.x, b.y, 0}), g.uv, c);
            }
            pen += f.Advance(cp, em);
        }
        baseline -= lineHeight;
    }
    frame.EndDynamic();
}

}  // namespace platform
