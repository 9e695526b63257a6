#pragma once
#include "platform/core/Color.h"
#include "platform/render/Renderer.h"

namespace platform {

class Sprite;

// A sprite drawn in the world on its object's x-y plane, facing -z, alpha blended: pixelsPerUnit sprite pixels
// to a world unit, placed by the sprite's pivot, tinted by the colour.
class SpriteRenderer : public Renderer {
public:
    Sprite* sprite = nullptr;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    float pixelsPerUnit = 100;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("sprite", sprite);
        v("color", color);
        v("flipX", flipX);
        v("flipY", flipY);
        v("pixelsPerUnit", pixelsPerUnit);
    }

    Bounds bounds() const override;
    void Collect(RenderFrame& frame, const Camera& camera) override;

private:
    // The sprite's rectangle in local units: min x, min y, max x, max y.
    Vector4 LocalRect() const;
};

}  // namespace platform
