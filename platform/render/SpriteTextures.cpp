#include "platform/render/SpriteTextures.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/RunState.h"
#include "platform/render/Texture.h"
#include "platform/render/UiAtlas.h"
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace platform {

namespace {

constexpr int kShapeSize = UiAtlas::kShapeCell;

// The textures one run made or loaded.
struct Cache {
    std::map<std::string, std::unique_ptr<Texture2D>> shapes;
    std::map<std::string, std::unique_ptr<Texture2D>> files;
    std::set<std::string> unknownShapes;
};

Cache& C() {
    return RunState::Get<Cache>();
}

// Coverage of a pixel by a shape given as a signed distance (negative inside), one pixel of smoothing.
float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

std::unique_ptr<Texture2D> MakeShape(const std::string& name) {
    auto t = std::make_unique<Texture2D>(kShapeSize, kShapeSize, Color::White());
    t->wrapMode = TextureWrapMode::Clamp;
    if (name == "square") return t;
    float half = kShapeSize * 0.5f;
    float corner = name == "circle" ? half : kShapeSize * 0.25f;
    for (int y = 0; y < kShapeSize; ++y)
        for (int x = 0; x < kShapeSize; ++x) {
            // Distance to a rounded box (a circle when the corner is the half size).
            Vector2 p(x + 0.5f - half, y + 0.5f - half);
            Vector2 q = glm::abs(p) - Vector2(half - corner);
            float d = glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0f) - corner;
            t->SetPixel(x, y, Color(1, 1, 1, Coverage(d)));
        }
    return t;
}

}  // namespace

Texture2D* SpriteTextures::Shape(const std::string& name) {
    Cache& c = C();
    std::string known = name == "circle" || name == "rounded" ? name : "square";
    if (known != name && name != "square" && c.unknownShapes.insert(name).second)
        Log::Error("Unknown sprite shape \"{}\": drawn as a square", name);
    auto& slot = c.shapes[known];
    if (!slot) slot = MakeShape(known);
    return slot.get();
}

SpriteTextures::Source SpriteTextures::For(const Sprite* sprite) {
    Source s;
    // Plain colour and shapes come from the interface's atlas, which its text shares.
    if (!sprite || sprite->texture.empty()) {
        std::string shape = sprite ? sprite->shape : "square";
        if (shape != "square") Shape(shape);  // an unknown one is reported
        s.texture = UiAtlas::Get().texture();
        s.uv = UiAtlas::Get().ShapeUv(shape);
        return s;
    }
    auto& slot = C().files[sprite->texture];
    if (!slot) {
        slot = std::make_unique<Texture2D>();
        slot->wrapMode = TextureWrapMode::Clamp;
        slot->LoadFromFile(Resources::PathOf(sprite->texture));
    }
    s.texture = slot.get();
    float w = static_cast<float>(std::max(slot->width(), 1)), h = static_cast<float>(std::max(slot->height(), 1));
    if (slot->isPlaceholder() || sprite->rect.z <= 0 || sprite->rect.w <= 0) return s;
    const Vector4& r = sprite->rect;
    s.uv = Vector4(r.x / w, r.y / h, (r.x + r.z) / w, (r.y + r.w) / h);
    return s;
}

}  // namespace platform
