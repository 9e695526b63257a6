/*
 * Measures characters and turns them into rectangles of coverage in the shared interface atlas.
 * Fonts come from Named, which loads each one at most once per cache key. A failed Load leaves
 * data_ empty, and that alone switches Advance and Bake to box shapes. GetGlyph is the way in for
 * drawing: it rounds the size, trusts a stored glyph only while the atlas generation still
 * matches, and otherwise calls Bake. Advances are stored apart from glyphs, so measuring text
 * takes no atlas space.
 */
#include "platform/render/Font.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/RunState.h"
#include "platform/render/Texture.h"
#include "platform/render/UiAtlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace platform {

namespace {

constexpr const char* kSystemRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kSystemBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The fonts one run loaded.
struct FontCache {
    std::map<std::string, std::unique_ptr<Font>> fonts;
};

std::map<std::string, std::unique_ptr<Font>>& Cache() {
    return RunState::Get<FontCache>().fonts;
}

bool IsBlank(uint32_t cp) {
    return cp == ' ' || cp == '\t' || cp == '\n' || cp == '\r' || cp == 0xA0;
}

}  // namespace

struct Font::Impl {
    stbtt_fontinfo info{};
};

std::vector<uint32_t> DecodeUtf8(const std::string& text) {
    std::vector<uint32_t> out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the length: 0xC3 >> 5 is 6, so two bytes. A stray
        // continuation byte such as 0x80 matches nothing and gives 0.
        int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Strips the length bits from the lead byte: for 0xC3 0xA9 the mask is 0x1F, leaving 3,
        // and (3 << 6) | 0x29 is 0xE9.
        uint32_t cp = n == 1 ? b : b & (0x7F >> n);
        bool ok = true;
        for (int k = 1; k < n; ++k) {
            auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // Skipping just the lead byte keeps the valid text behind it: E2 41 42 decodes to U+FFFD,
        // 'A', 'B'.
        i += ok ? n : 1;
    }
    return out;
}

std::unique_ptr<Font> Font::Load(const std::string& path) {
    std::unique_ptr<Font> font(new Font());
    font->path_ = path;
    font->impl_ = std::make_unique<Impl>();
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that can't be opened also ends up as empty bytes, and testing that first keeps
    // stb_truetype from parsing an empty buffer. The font returned here keeps the default metrics
    // from its declaration.
    if (bytes.empty() || stbtt_GetNumberOfFonts(bytes.data()) <= 0 ||
        !stbtt_InitFont(&font->impl_->info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0))) {
        Log::Error("Can't read the font \"{}\": its text shows as boxes", path);
        return font;
    }
    font->data_ = std::move(bytes);
    // stbtt_fontinfo points into the bytes, which moved with their buffer: initialise again.
    stbtt_InitFont(&font->impl_->info, font->data_.data(), stbtt_GetFontOffsetForIndex(font->data_.data(), 0));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font->impl_->info, &ascent, &descent, &gap);
    // The scale for one pixel per em turns font units into em fractions: an ascent of 1900 at 2000
    // units per em becomes 0.95. Font files give the descent as negative, hence the sign change
    // below.
    float em = stbtt_ScaleForMappingEmToPixels(&font->impl_->info, 1);
    font->ascent_ = ascent * em;
    font->descent_ = -descent * em;
    font->lineGap_ = gap * em;
    return font;
}

Font& Font::Named(const std::string& relativePath, bool bold) {
    std::string key = (bold ? "b:" : "r:") + relativePath;
    auto& cache = Cache();
    auto it = cache.find(key);
    if (it != cache.end()) return *it->second;
    std::string path;
    if (relativePath.empty()) {
        std::string own = bold ? "Fonts/Default-Bold.ttf" : "Fonts/Default.ttf";
        std::error_code ec;
        // With the error code, a failed lookup doesn't throw but counts as "not there" and falls
        // back to the system font.
        path = std::filesystem::exists(Resources::PathOf(own), ec) ? Resources::PathOf(own)
                                                                   : (bold ? kSystemBold : kSystemRegular);
    } else {
        path = Resources::PathOf(relativePath);
    }
    // Placeholders are cached too, so a bad file is read and logged once per key. The map holds
    // pointers, so returned references stay valid as it grows.
    return *cache.emplace(key, Load(path)).first->second;
}

Font& Font::Default(bool bold) {
    return Named("", bold);
}

Font::~Font() = default;

Texture2D* Font::atlas() const {
    return UiAtlas::Get().texture();
}

// The cached value is a fraction of the em, so one entry serves all sizes: 0.6 at size 20 gives 12
// pixels. Although const, this writes to advances_, so calls from several threads would need a
// lock.
float Font::Advance(uint32_t codepoint, float size) const {
    auto it = advances_.find(codepoint);
    if (it != advances_.end()) return it->second * size;
    float em = 0;
    if (isPlaceholder()) {
        em = IsBlank(codepoint) ? 0.32f : 0.6f;
    } else {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&impl_->info, static_cast<int>(codepoint), &advance, &bearing);
        em = advance * stbtt_ScaleForMappingEmToPixels(&impl_->info, 1);
    }
    advances_.emplace(codepoint, em);
    return em * size;
}

// Where there is nothing to draw or the atlas has no room, the glyph comes back with just its
// advance, so the text keeps its spacing.
Font::Glyph Font::Bake(uint32_t codepoint, int pixels) {
    Glyph g;
    g.advance = Advance(codepoint, static_cast<float>(pixels));
    if (IsBlank(codepoint)) return g;
    int w = 0, h = 0, left = 0, top = 0;
    std::vector<unsigned char> coverage;
    if (isPlaceholder()) {
        // A hollow box from the baseline up to about the cap height.
        w = std::max(3, static_cast<int>(pixels * 0.5f));
        h = std::max(3, static_cast<int>(pixels * 0.7f));
        left = std::max(1, static_cast<int>(pixels * 0.05f));
        top = -h;
        // At 24 pixels the box is 12 by 16 with a stroke of 2. The lower limits matter at 4
        // pixels, where they give a 3 by 3 box that still has a one-pixel hole.
        int stroke = std::max(1, pixels / 12);
        coverage.assign(static_cast<size_t>(w) * h, 0);
        for (int yy = 0; yy < h; ++yy)
            for (int xx = 0; xx < w; ++xx)
                if (xx < stroke || yy < stroke || xx >= w - stroke || yy >= h - stroke) coverage[yy * w + xx] = 255;
    } else {
        float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, static_cast<float>(pixels));
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointBitmapBox(&impl_->info, static_cast<int>(codepoint), scale, scale, &x0, &y0, &x1, &y1);
        w = x1 - x0;
        h = y1 - y0;
        if (w <= 0 || h <= 0) return g;
        coverage.assign(static_cast<size_t>(w) * h, 0);
        stbtt_MakeCodepointBitmap(&impl_->info, coverage.data(), w, h, w, scale, scale, static_cast<int>(codepoint));
        left = x0;
        top = y0;
    }
    UiAtlas& atlas = UiAtlas::Get();
    int ax = 0, ay = 0;
    if (!atlas.Reserve(w, h, ax, ay)) return g;
    atlas.WriteCoverage(ax, ay, w, h, coverage.data());
    constexpr float size = UiAtlas::kSize;
    g.uv = Vector4(ax / size, ay / size, (ax + w) / size, (ay + h) / size);
    // Turns stb's downward y into upward y: a top of -14 with a height of 18 puts the bottom edge
    // at -4, four pixels below the baseline.
    g.min = Vector2(static_cast<float>(left), static_cast<float>(-(top + h)));
    g.size = Vector2(static_cast<float>(w), static_cast<float>(h));
    return g;
}

const Font::Glyph& Font::GetGlyph(uint32_t codepoint, float size) {
    int pixels = std::clamp(static_cast<int>(std::lround(size)), 4, 256);
    // Pixel sizes end at 256 and so fit the low 16 bits: 'A' (0x41) at 16 pixels gives 0x410010.
    uint64_t key = (static_cast<uint64_t>(codepoint) << 16) | static_cast<uint64_t>(pixels);
    uint64_t generation = UiAtlas::Get().generation();
    auto it = glyphs_.find(key);
    // A glyph from an older generation is baked again into the same entry, so a reference a caller
    // kept would see its contents change.
    if (it != glyphs_.end() && it->second.generation == generation) return it->second.glyph;
    Glyph g = Bake(codepoint, pixels);
    // Baking may have started the atlas over: the glyph belongs to the generation after it.
    return (glyphs_[key] = {g, UiAtlas::Get().generation()}).glyph;
}

}  // namespace platform
