#include "platform/render/UiPass.h"

#include "platform/core/Object.h"
#include "platform/render/Font.h"
#include "platform/render/FontUiMetrics.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteTextures.h"
#include "platform/render/Texture.h"
#include "platform/render/UiAtlas.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiSystem.h"

#include <cmath>

namespace platform {

namespace {

// Appends to the open draw when it has the same texture and material, else opens a new one.
void Open(RenderFrame& out, const Texture* texture, bool grayscale) {
    if (!out.dynamic.empty()) {
        DynamicDraw& last = out.dynamic.back();
        if (last.texture == texture && last.grayscale == grayscale) return;
        out.EndDynamic();
    }
    out.BeginDynamic(texture, true, 0).grayscale = grayscale;
}

void AddTriangles(const UiDrawItem& item, RenderFrame& out) {
    const Texture* texture = nullptr;
    Vector4 uv(0, 0, 1, 1);
    if (item.texture) {
        texture = dynamic_cast<const Texture*>(item.texture);
    } else {
        SpriteTextures::Source s = SpriteTextures::For(item.sprite);
        texture = s.texture;
        uv = s.uv;
    }
    if (!texture) texture = Texture2D::White();
    Open(out, texture, item.material == "UI/Grayscale");
    for (uint16_t i : item.indices) {
        if (i >= item.vertices.size()) continue;
        const UiVertex& v = item.vertices[i];
        Vector2 t(uv.x + (uv.z - uv.x) * v.uv.x, uv.y + (uv.w - uv.y) * v.uv.y);
        out.vertices.push_back({Vector3(v.position, 0), t, v.color});
    }
}

void AddText(const UiDrawItem& item, RenderFrame& out) {
    if (item.fontSize <= 0) return;
    Font& font = Font::Default(item.bold);
    std::vector<uint32_t> codepoints = DecodeUtf8(item.text);
    Open(out, font.atlas(), false);
    float baked = std::round(item.fontSize);
    float scale = baked > 0 ? item.fontSize / baked : 1;
    float pen = item.origin.x;
    for (uint32_t cp : codepoints) {
        const Font::Glyph& g = font.GetGlyph(cp, item.fontSize);
        if (g.size.x > 0) {
            Vector2 a = Vector2(pen, item.origin.y) + g.min * scale;
            Vector2 b = a + g.size * scale;
            DynamicVertex v00{{a.x, a.y, 0}, {g.uv.x, g.uv.y}, item.color};
            DynamicVertex v10{{b.x, a.y, 0}, {g.uv.z, g.uv.y}, item.color};
            DynamicVertex v11{{b.x, b.y, 0}, {g.uv.z, g.uv.w}, item.color};
            DynamicVertex v01{{a.x, b.y, 0}, {g.uv.x, g.uv.w}, item.color};
            out.vertices.insert(out.vertices.end(), {v00, v10, v11, v00, v11, v01});
        }
        pen += font.Advance(cp, item.fontSize);
    }
}

}  // namespace

void UiPass::Build(const UiDrawList& list, RenderFrame& out) {
    // Bake every glyph first; should the atlas start over meanwhile, bake again so all are in one generation.
    for (int attempt = 0; attempt < 2; ++attempt) {
        uint64_t generation = UiAtlas::Get().generation();
        for (const UiDrawItem& item : list.items)
            if (item.kind == UiDrawItem::Kind::Text && item.fontSize > 0)
                for (uint32_t cp : DecodeUtf8(item.text))
                    Font::Default(item.bold).GetGlyph(cp, item.fontSize);
        if (UiAtlas::Get().generation() == generation) break;
    }
    for (const UiDrawItem& item : list.items) {
        if (item.kind == UiDrawItem::Kind::Text)
            AddText(item, out);
        else
            AddTriangles(item, out);
    }
    out.EndDynamic();
}

void UiPass::Install(UiSystem& ui) {
    ui.SetFontMetrics(std::make_unique<FontUiMetrics>(Font::Default(false), Font::Default(true)));
    ui.SetScreenSizeSource(
        [] { return Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())); });
}

}  // namespace platform
