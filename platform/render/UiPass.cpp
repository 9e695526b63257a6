#include "platform/render/UiPass.h"

#include "platform/core/Object.h"
#include "platform/render/Font.h"
#include "platform/render/FontUiMetrics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteTextures.h"
#include "platform/render/Texture.h"
#include "platform/render/UiAtlas.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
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

// A whole rounded shape on a plain quad keeps round corners of one radius however it is stretched: its corners
// come from the shape's corners (a quarter of the cell), the rest stretches between them.
bool AddRoundedSlices(const UiDrawItem& item, const Vector4& uv, RenderFrame& out) {
    if (!item.sprite || !item.sprite->texture.empty() || item.sprite->shape != "rounded") return false;
    if (item.vertices.size() != 4 || item.vertices[0].uv != Vector2(0, 0) || item.vertices[2].uv != Vector2(1, 1))
        return false;
    const Vector2 origin = item.vertices[0].position;
    const Vector2 across = item.vertices[1].position - origin, up = item.vertices[3].position - origin;
    float w = glm::length(across), h = glm::length(up);
    if (w <= 0 || h <= 0) return false;
    float border = std::min(w, h) * 0.25f;
    float xs[4] = {0, border / w, 1 - border / w, 1}, ys[4] = {0, border / h, 1 - border / h, 1};
    float cells[4] = {0, 0.25f, 0.75f, 1};
    const Color& c = item.vertices[0].color;
    auto at = [&](int i, int j) {
        Vector2 p = origin + across * xs[i] + up * ys[j];
        Vector2 t(uv.x + (uv.z - uv.x) * cells[i], uv.y + (uv.w - uv.y) * cells[j]);
        return DynamicVertex{Vector3(p, 0), t, c};
    };
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            DynamicVertex a = at(i, j), b = at(i + 1, j), d = at(i + 1, j + 1), e = at(i, j + 1);
            out.vertices.insert(out.vertices.end(), {a, b, d, a, d, e});
        }
    return true;
}

void AddTriangles(const UiDrawItem& item, RenderFrame& out) {
    const Texture* texture = nullptr;
    Vector4 uv(0, 0, 1, 1);
    auto* material = dynamic_cast<const Material*>(item.materialAsset);
    if (item.texture || material) {
        texture = item.texture ? dynamic_cast<const Texture*>(item.texture) : nullptr;
        if (!texture && material) texture = material->mainTexture;
        if (material) {
            // The texture's wrap mode decides what shows past its edges.
            Vector2 lo = material->mainTextureOffset, hi = lo + material->mainTextureScale;
            uv = Vector4(lo, hi);
        }
    } else {
        SpriteTextures::Source s = SpriteTextures::For(item.sprite);
        texture = s.texture;
        uv = s.uv;
    }
    if (!texture) texture = Texture2D::White();
    Open(out, texture, item.material == "UI/Grayscale");
    if (AddRoundedSlices(item, uv, out)) return;
    for (uint16_t i : item.indices) {
        if (i >= item.vertices.size()) continue;
        const UiVertex& v = item.vertices[i];
        Vector2 t(uv.x + (uv.z - uv.x) * v.uv.x, uv.y + (uv.w - uv.y) * v.uv.y);
        out.vertices.push_back({Vector3(v.position, 0), t, material ? Tint(v.color, material->color) : v.color});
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
