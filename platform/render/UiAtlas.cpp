#include "platform/render/UiAtlas.h"

#include "platform/core/RunState.h"
#include "platform/render/SpriteTextures.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <memory>

namespace platform {

namespace {

constexpr int kPadding = 2;
constexpr const char* kShapes[] = {"square", "circle", "rounded"};

// One atlas a run, made on first use.
struct AtlasState {
    std::unique_ptr<Texture2D> texture;
    std::unique_ptr<UiAtlas> atlas;
};

std::unique_ptr<Texture2D>& AtlasTexture() {
    return RunState::Get<AtlasState>().texture;
}

}  // namespace

UiAtlas& UiAtlas::Get() {
    AtlasState& s = RunState::Get<AtlasState>();
    if (!s.atlas) s.atlas.reset(new UiAtlas());
    return *s.atlas;
}

UiAtlas::UiAtlas() {
    AtlasTexture() = std::make_unique<Texture2D>(kSize, kSize, Color(1, 1, 1, 0));
    AtlasTexture()->wrapMode = TextureWrapMode::Clamp;
    // The shapes, copied once from their own textures into the first row of cells.
    for (int i = 0; i < 3; ++i) {
        const Texture2D* shape = SpriteTextures::Shape(kShapes[i]);
        for (int y = 0; y < kShapeCell; ++y)
            for (int x = 0; x < kShapeCell; ++x)
                AtlasTexture()->SetPixel(i * (kShapeCell + kPadding) + x, y, shape->GetPixel(x, y));
    }
    StartOver();
}

Texture2D* UiAtlas::texture() const {
    return AtlasTexture().get();
}

Vector4 UiAtlas::ShapeUv(const std::string& shape) const {
    int index = shape == "circle" ? 1 : shape == "rounded" ? 2 : 0;
    float x0 = static_cast<float>(index * (kShapeCell + kPadding)) + 0.5f;
    float size = static_cast<float>(kShapeCell) - 1;
    return Vector4(x0 / kSize, 0.5f / kSize, (x0 + size) / kSize, (0.5f + size) / kSize);
}

void UiAtlas::StartOver() {
    // Glyph shelves begin above the shapes; what they held is cleared.
    std::vector<uint8_t>& px = AtlasTexture()->MutableData();
    size_t firstGlyphByte = static_cast<size_t>(kShapeCell + kPadding) * kSize * 4;
    for (size_t i = firstGlyphByte + 3; i < px.size(); i += 4)
        px[i] = 0;
    AtlasTexture()->Apply();
    shelfX_ = 0;
    shelfY_ = kShapeCell + kPadding;
    shelfHeight_ = 0;
    ++generation_;
}

bool UiAtlas::Reserve(int w, int h, int& x, int& y) {
    if (w + kPadding > kSize || h + kPadding > kSize - kShapeCell - kPadding) return false;
    if (shelfX_ + w + kPadding > kSize) {
        shelfY_ += shelfHeight_ + kPadding;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + kPadding > kSize) StartOver();
    x = shelfX_ + kPadding;
    y = shelfY_;
    shelfX_ += w + kPadding;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

void UiAtlas::WriteCoverage(int x, int y, int w, int h, const unsigned char* coverage) {
    std::vector<uint8_t>& px = AtlasTexture()->MutableData();
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            px[(static_cast<size_t>(y + h - 1 - row) * kSize + x + col) * 4 + 3] = coverage[row * w + col];
    AtlasTexture()->Apply();
}

}  // namespace platform
