#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Resources.h"
#include "platform/render/Texture.h"

#include <vector>

// Lays a flat grid of tiles from a small picture when it is created: one tile a pixel, the one whose colour comes
// closest to the pixel's. Tile 0 lies half the grid before the object's position on x and z; the tiles have no
// parent.
class TileSetColorGeneration : public platform::Component {
public:
    struct ObjectForColoringOptions {
        platform::Template* ObjectForColoring = nullptr;
        platform::Color Color = platform::Color::White();

        template <class V>
        void Fields(V& v) {
            v("ObjectForColoring", ObjectForColoring);
            v("Color", Color);
        }
    };

    std::vector<ObjectForColoringOptions> objects;
    std::vector<platform::Texture2D*> images;
    platform::Vector2 tileSize{1, 1};
    platform::Texture2D* image = nullptr;

    template <class V>
    void Fields(V& v) {
        v("objects", objects);
        v("images", images);
        v("tileSize", tileSize);
    }

    void Awake() override;

    // The template of the entry closest in colour; the first entry's when none is closer than 1, nullptr without
    // entries. Ties keep the earlier entry.
    platform::Template* FindClosest(const platform::Color& color) const;
    // The mean difference of red, green and blue, 0 to 1; alpha is ignored.
    static float CompareColors(const platform::Color& a, const platform::Color& b);
};
