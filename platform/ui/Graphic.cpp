/*
 * Turns images, raw textures and text into draw items appended to a UiDrawList. Each Populate
 * takes a rectangle in the element's local space, maps it to the screen through the Transform,
 * multiplies the colour's alpha by the group alpha and adds nothing when the result is not above
 * zero. Images emit vertices and indices, while text emits one item per styled run with an origin
 * and a font size. Text is first split into runs, then broken into lines by Layout and then placed
 * by Populate; both steps measure with UiFontMetrics::Advance, and alignment relies on the two
 * agreeing.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

#include <cmath>

namespace platform {

BLOCKYARD_REGISTER(Image);
BLOCKYARD_REGISTER(RawImage);
BLOCKYARD_REGISTER(Text);

// Widths are fixed fractions of the font size rather than per-glyph values. At size 10 a space is
// 3.2 wide, another ASCII character 6 and the rest 7; bold adds 6%, so a bold ASCII letter is
// 6.36.
float UiFontMetrics::Advance(uint32_t codepoint, float size, bool bold) const {
    float w = codepoint == ' ' ? 0.32f : (codepoint < 128 ? 0.6f : 0.7f);
    return size * w * (bold ? 1.06f : 1.0f);
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

namespace {

// Local rectangle corner to screen, through the element's local-to-world matrix: x and y of toWorld × (x, y, 0, 1),
// summed in the order the full product sums them.
Vector2 ToScreen(const Matrix4& toWorld, float x, float y) {
    const Vector2 planar = Vector2(toWorld[0]) * x + Vector2(toWorld[1]) * y;
    const Vector2 offset = Vector2(toWorld[2]) * 0.0f + Vector2(toWorld[3]);
    return planar + offset;
}

// Corners go lower left, lower right, upper right, upper left, with uv holding the minimum in x, y
// and the maximum in z, w. The indices are offset by the vertices already in the item and are 16
// bits wide, which bounds how many vertices one item can address.
void AddQuad(UiDrawItem& item, const Matrix4& toWorld, const UiRect& r, const Vector4& uv, const Color& c) {
    auto base = static_cast<uint16_t>(item.vertices.size());
    item.vertices.reserve(item.vertices.size() + 4);
    item.indices.reserve(item.indices.size() + 6);
    item.vertices.push_back({ToScreen(toWorld, r.xMin(), r.yMin()), {uv.x, uv.y}, c});
    item.vertices.push_back({ToScreen(toWorld, r.xMax(), r.yMin()), {uv.z, uv.y}, c});
    item.vertices.push_back({ToScreen(toWorld, r.xMax(), r.yMax()), {uv.z, uv.w}, c});
    item.vertices.push_back({ToScreen(toWorld, r.xMin(), r.yMax()), {uv.x, uv.w}, c});
    for (uint16_t i : {0, 1, 2, 0, 2, 3})
        item.indices.push_back(static_cast<uint16_t>(base + i));
}

// Point on the rectangle's border at an angle (radians, 0 = up, growing clockwise) from its centre.
Vector2 RadialPoint(const UiRect& r, float angle) {
    Vector2 c = r.center();
    Vector2 d(std::sin(angle), std::cos(angle));
    // The direction is scaled until it meets the nearer edge, and the huge fallback keeps a
    // near-zero component from dividing. In a 4 by 2 rectangle at 45 degrees sx is 2.83 and sy
    // 1.41, so the point lies (1, 1) from the centre, on the top edge.
    float sx = std::abs(d.x) > 1e-6f ? (r.width * 0.5f) / std::abs(d.x) : 1e9f;
    float sy = std::abs(d.y) > 1e-6f ? (r.height * 0.5f) / std::abs(d.y) : 1e9f;
    return c + d * std::min(sx, sy);
}

}  // namespace

void Image::Populate(UiDrawList& list, const UiRect& rect, float groupAlpha, const UiFontMetrics&) {
    UiRect r = rect;
    // The height checks keep both divisions below from dividing by zero; without a usable sprite
    // the full rectangle is used.
    if (preserveAspect && sprite && sprite->height() > 0 && r.height > 0) {
        float aspect = sprite->width() / sprite->height();
        // The sprite is relatively wider than the rectangle, so the width stays and the height
        // shrinks around the centre. A 200 by 100 sprite in a 100 by 100 rectangle has aspect 2
        // and becomes 100 by 50.
        if (aspect >= r.width / r.height) {
            float h = r.width / aspect;
            r = UiRect(r.x, r.center().y - h * 0.5f, r.width, h);
        } else {
            float w = r.height * aspect;
            r = UiRect(r.center().x - w * 0.5f, r.y, w, r.height);
        }
    }
    Color c = color_.WithAlpha(color_.a * groupAlpha);
    if (c.a <= 0) return;
    UiDrawItem item;
    item.sprite = sprite;
    item.material = material;
    const Matrix4& t = transform()->localToWorldMatrix();
    // Every type but Filled draws one quad stretched over r, and a full fill needs no cut either.
    if (type != ImageType::Filled || fillAmount_ >= 1) {
        AddQuad(item, t, r, {0, 0, 1, 1}, c);
    } else if (fillAmount_ <= 0) {
        return;
    } else if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        bool horizontal = fillMethod == FillMethod::Horizontal;
        float f = fillAmount_;
        UiRect part = r;
        Vector4 uv{0, 0, 1, 1};
        // The quad and its uv are cut by the same fraction, so the picture is uncovered rather
        // than squeezed. With width 200, fill 0.25 and origin 1, the part is the rightmost 50
        // units and u runs from 0.75 to 1.
        if (horizontal) {
            part.width = r.width * f;
            if (fillOrigin == 1) part.x = r.xMax() - part.width;
            uv = fillOrigin == 1 ? Vector4(1 - f, 0, 1, 1) : Vector4(0, 0, f, 1);
        } else {
            part.height = r.height * f;
            if (fillOrigin == 1) part.y = r.yMax() - part.height;
            uv = fillOrigin == 1 ? Vector4(0, 1 - f, 1, 1) : Vector4(0, 0, 1, f);
        }
        AddQuad(item, t, part, uv, c);
    } else {
        // Radial: a fan from the centre (Radial360), a corner (Radial90) or a side's middle (Radial180).
        float sweep = fillMethod == FillMethod::Radial360   ? 2 * glm::pi<float>()
                      : fillMethod == FillMethod::Radial180 ? glm::pi<float>()
                                                            : glm::half_pi<float>();
        float total = sweep * fillAmount_;
        // Quarter turns clockwise from up, so origin 1 starts at the right. This holds for
        // Radial360; the two branches below set their own start.
        float start = static_cast<float>(fillOrigin) * glm::half_pi<float>();
        Vector2 centre = r.center();
        UiRect area = r;
        if (fillMethod == FillMethod::Radial90) {
            centre = r.min();
            // RadialPoint casts from the centre of its rectangle, so the area is doubled to put
            // that centre on r's lower-left corner. Angles from 0 to a quarter turn then cover r
            // from its left edge to its bottom edge.
            area = UiRect(r.x - r.width, r.y - r.height, r.width * 2, r.height * 2);
            start = 0;
        } else if (fillMethod == FillMethod::Radial180) {
            centre = Vector2(r.center().x, r.yMin());
            // Doubled downwards only, which puts the area's centre on the middle of r's bottom
            // edge. The sweep starts pointing left and, clockwise, passes over the top to the
            // right.
            area = UiRect(r.x, r.y - r.height, r.width, r.height * 2);
            start = -glm::half_pi<float>();
        }
        // Measured against the whole of r, so the texture stays in place while the fan grows.
        auto uvOf = [&](Vector2 p) { return Vector2((p.x - r.x) / r.width, (p.y - r.y) / r.height); };
        // One step for each 1/32 of a half turn, and at least two. Radial360 at fill 0.5 sweeps
        // half a turn: 32 steps, 34 vertices (the centre and 33 border points) and 96 indices.
        int steps = std::max(2, static_cast<int>(std::ceil(total / (glm::pi<float>() / 32))));
        auto base = static_cast<uint16_t>(item.vertices.size());
        item.vertices.reserve(item.vertices.size() + static_cast<size_t>(steps) + 2);
        item.indices.reserve(item.indices.size() + 3 * static_cast<size_t>(steps));
        item.vertices.push_back({ToScreen(t, centre.x, centre.y), uvOf(centre), c});
        for (int i = 0; i <= steps; ++i) {
            float a = start + (fillClockwise ? 1.0f : -1.0f) * total * static_cast<float>(i) / steps;
            // The clamp keeps border points inside r even when rounding puts them slightly past an
            // edge.
            Vector2 p = glm::clamp(RadialPoint(area, a), r.min(), r.max());
            item.vertices.push_back({ToScreen(t, p.x, p.y), uvOf(p), c});
            // The centre sits at base, so border point i is at base + i + 1 and the previous one
            // at base + i. The first point has no predecessor and closes no triangle.
            if (i > 0) {
                item.indices.push_back(base);
                item.indices.push_back(static_cast<uint16_t>(base + i));
                item.indices.push_back(static_cast<uint16_t>(base + i + 1));
            }
        }
    }
    list.items.push_back(std::move(item));
}

// Covers the whole rectangle, with no aspect correction or partial fill.
void RawImage::Populate(UiDrawList& list, const UiRect& rect, float groupAlpha, const UiFontMetrics&) {
    Color c = color_.WithAlpha(color_.a * groupAlpha);
    if (c.a <= 0) return;
    UiDrawItem item;
    item.texture = texture.Get();
    item.material = material;
    item.materialAsset = materialAsset.Get();
    AddQuad(item, transform()->localToWorldMatrix(), rect, {0, 0, 1, 1}, c);
    list.items.push_back(std::move(item));
}

namespace {

// Byte length of the UTF-8 sequence that starts with b.
size_t Utf8Length(unsigned char b) {
    // A stray continuation byte or an invalid lead byte counts as one, so loops that step by this
    // length always move forward.
    return b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
}

// n must come from Utf8Length for the byte at i. The mask keeps the lead byte's payload, and each
// further byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC. A sequence cut off by the
// end of the string stops early instead of reading past it.
uint32_t DecodeAt(const std::string& s, size_t i, size_t n) {
    auto b = static_cast<unsigned char>(s[i]);
    if (n == 1) return b;
    uint32_t cp = b & (0x7F >> n);
    for (size_t k = 1; k < n && i + k < s.size(); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return cp;
}

// A line broken after spaces ends at its last word, whichever run the spaces are in (a tag may stand after them).
void TrimTrailingSpaces(Text::Line& line, const UiFontMetrics& font) {
    while (!line.runs.empty()) {
        TextRun& last = line.runs.back();
        while (!last.text.empty() && last.text.back() == ' ') {
            // Takes off exactly what Layout added for this space, so centred and right-aligned
            // lines are placed by their visible width.
            line.width -= font.Advance(' ', last.size, last.bold);
            last.text.pop_back();
        }
        if (!last.text.empty()) return;
        // A run left empty is dropped, and the loop goes on with the spaces ending the run before
        // it.
        line.runs.pop_back();
    }
}

}  // namespace

std::vector<Text::Line> Text::Layout(float width, const UiFontMetrics& font) const {
    std::vector<TextRun> runs =
        richText ? ParseRichText(text_, color_, fontSize) : std::vector<TextRun>{{text_, color_, fontSize, false}};
    // Starting with one line keeps lines.back() valid throughout and means the result is never
    // empty.
    std::vector<Line> lines(1);
    auto push = [&](const TextRun& style, const std::string& piece, float w) {
        Line& line = lines.back();
        // Neighbouring pieces of equal style are joined, so Populate emits one item for them
        // instead of one per word.
        if (!line.runs.empty() && line.runs.back().color == style.color && line.runs.back().size == style.size &&
            line.runs.back().bold == style.bold)
            line.runs.back().text += piece;
        else
            line.runs.push_back({piece, style.color, style.size, style.bold});
        line.width += w;
        line.height = std::max(line.height, font.LineHeight(style.size) * lineSpacing);
    };
    for (const TextRun& run : runs) {
        bool runBold = run.bold || bold;
        size_t i = 0;
        while (i < run.text.size()) {
            if (run.text[i] == '\n') {
                // A line with nothing on it still takes the height of the run holding its line
                // break, so blank lines keep their space.
                if (lines.back().height == 0) lines.back().height = font.LineHeight(run.size) * lineSpacing;
                lines.emplace_back();
                ++i;
                continue;
            }
            // A word with the spaces before it.
            size_t j = i;
            while (j < run.text.size() && run.text[j] == ' ')
                ++j;
            while (j < run.text.size() && run.text[j] != ' ' && run.text[j] != '\n')
                j += Utf8Length(run.text[j]);
            // A truncated UTF-8 sequence can carry j past the end; substr clamps the length, and
            // the outer loop then stops.
            std::string word = run.text.substr(i, j - i);
            float w = 0;
            for (size_t k = 0; k < word.size();) {
                size_t n = Utf8Length(static_cast<unsigned char>(word[k]));
                w += font.Advance(DecodeAt(word, k, n), run.size, runBold);
                k += n;
            }
            // Only a line that already has width is broken, so a word wider than the limit stays
            // whole on a line of its own. At size 10 and width 25, "ab" takes 12 and " cd" 15.2,
            // so "cd" moves down and its width becomes 12.
            if (wrap && width > 0 && lines.back().width > 0 && lines.back().width + w > width) {
                TrimTrailingSpaces(lines.back(), font);
                lines.emplace_back();
                size_t lead = word.find_first_not_of(' ');
                float trimmed = 0;
                // For a piece made only of spaces lead is npos, so the size check ends the loop;
                // the word then becomes empty and is not pushed.
                for (size_t k = 0; k < lead && k < word.size(); ++k)
                    trimmed += font.Advance(' ', run.size, runBold);
                word = lead == std::string::npos ? std::string() : word.substr(lead);
                w -= trimmed;
            }
            TextRun style = run;
            style.bold = runBold;
            if (!word.empty()) push(style, word, w);
            i = j;
        }
        // Gives a height to the line opened by a break at the very end of the run.
        if (lines.back().height == 0) lines.back().height = font.LineHeight(run.size) * lineSpacing;
    }
    if (lines.back().height == 0) lines.back().height = font.LineHeight(fontSize) * lineSpacing;
    return lines;
}

void Text::Populate(UiDrawList& list, const UiRect& rect, float groupAlpha, const UiFontMetrics& font) {
    if (text_.empty()) return;
    const UiRect& r = rect;
    std::vector<Line> lines = Layout(r.width, font);
    float total = 0;
    for (auto& l : lines)
        total += l.height;
    // The anchors are numbered row by row, three to a row: LowerCenter is 7, giving column 1 and
    // row 2.
    int col = static_cast<int>(alignment) % 3;
    int row = static_cast<int>(alignment) / 3;
    // The upper edge of the first line, with y up. Centred text 80 high around y = 0 starts at 40,
    // and text taller than the rectangle spills equally both ways.
    float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + total * 0.5f : r.yMin() + total;
    Transform* t = transform();
    // Text items carry a font size instead of transformed corners, so the element's scale is taken
    // from the length of its transformed x axis, which rotation does not change.
    float scale = glm::length(Vector2(t->TransformVector(Vector3(1, 0, 0))));
    float y = top;
    for (auto& line : lines) {
        float x = col == 0 ? r.xMin() : col == 1 ? r.center().x - line.width * 0.5f : r.xMax() - line.width;
        float maxSize = 0;
        for (auto& run : line.runs)
            maxSize = std::max(maxSize, run.size);
        // All runs of a line share the baseline of the largest one, and extra line spacing is
        // split evenly above and below. A font line height of 40 with spacing 1.5 gives a 60 high
        // line with 10 of space above the text.
        float baseline = y - font.Ascent(maxSize) - (line.height - font.LineHeight(maxSize)) * 0.5f;
        for (auto& run : line.runs) {
            float w = 0;
            for (size_t k = 0; k < run.text.size();) {
                size_t n = Utf8Length(static_cast<unsigned char>(run.text[k]));
                w += font.Advance(DecodeAt(run.text, k, n), run.size, run.bold);
                k += n;
            }
            UiDrawItem item;
            item.kind = UiDrawItem::Kind::Text;
            item.text = run.text;
            item.origin = Vector2(t->TransformPoint(Vector3(x, baseline, 0)));
            item.fontSize = run.size * scale;
            item.bold = run.bold;
            item.color = run.color.WithAlpha(run.color.a * groupAlpha);
            if (shadow && item.color.a > 0) {
                // The copy goes into the list before the text itself so that it lies beneath. Its
                // offset is 6% of the scaled size but at least 1, so size 50 gives 3, and its
                // alpha also follows the run's so both fade together.
                UiDrawItem under = item;
                const float offset = std::max(1.0f, item.fontSize * 0.06f);
                under.origin += Vector2(offset, -offset);
                under.color = shadowColor.WithAlpha(shadowColor.a * run.color.a * groupAlpha);
                list.items.push_back(std::move(under));
            }
            if (item.color.a > 0) list.items.push_back(std::move(item));
            // Advances even when the run was invisible, so a transparent run keeps its space.
            x += w;
        }
        y -= line.height;
    }
}

}  // namespace platform
