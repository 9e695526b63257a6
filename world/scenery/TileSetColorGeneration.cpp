/*
 * Turns a randomly chosen picture into a floor of tiles once, in Awake. Each pixel is matched to
 * the entry with the nearest colour, whose template is then placed at the pixel's cell. Without a
 * usable picture it logs an error and places nothing.
 */
#include "world/scenery/TileSetColorGeneration.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/core/Transform.h"

#include <cmath>

BLOCKYARD_REGISTER(TileSetColorGeneration);

float TileSetColorGeneration::CompareColors(const platform::Color& a, const platform::Color& b) {
    // White against pure red gives (0 + 1 + 1) / 3, about 0.67.
    return (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) / 3.0f;
}

platform::Template* TileSetColorGeneration::FindClosest(const platform::Color& color) const {
    if (objects.empty()) return nullptr;
    const ObjectForColoringOptions* best = &objects[0];
    float bestDistance = 1;
    for (const ObjectForColoringOptions& option : objects) {
        const float distance = CompareColors(color, option.Color);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &option;
        }
    }
    return best->ObjectForColoring;
}

void TileSetColorGeneration::Awake() {
    if (images.empty()) {
        platform::Log::Error("TileSetColorGeneration: no images");
        return;
    }
    image = images[platform::Random::Range(0, static_cast<int>(images.size()))];
    if (!image) {
        platform::Log::Error("TileSetColorGeneration: missing image");
        return;
    }
    const int w = image->width(), h = image->height();
    const platform::Vector3 p = transform()->position();
    const std::vector<platform::Color> pixels = image->GetPixels();
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            // The pixels lie row after row, so y is multiplied by the width.
            platform::Template* tile = FindClosest(pixels[static_cast<size_t>(y) * w + x]);
            // An entry without a template leaves its cell empty, as does an empty list.
            if (!tile) continue;
            // For a width of 4, tile size 1 and p.x 10, the columns stand at 8, 9, 10 and 11.
            const platform::Vector3 at(p.x - w * 0.5f * tileSize.x + tileSize.x * x, p.y,
                                       p.z - h * 0.5f * tileSize.y + tileSize.y * y);
            platform::Instantiate(tile, at, platform::IdentityRotation());
        }
}
