/*
 * Draws a sprite as one textured quad in the frame's dynamic geometry. Culling box and drawn
 * corners both come from LocalRect, taken through the transform, so they agree.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Registration.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/SpriteTextures.h"
#include "platform/render/Texture.h"
#include "platform/ui/Sprite.h"

#include <algorithm>

namespace platform {

BLOCKYARD_REGISTER(SpriteRenderer);

// A 200 by 100 sprite at 100 pixels per unit with a centred pivot gives -1, -0.5, 1, 0.5. Without
// a sprite it is a centred unit square, and a density of zero or less counts as 100.
Vector4 SpriteRenderer::LocalRect() const {
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    float w = sprite ? sprite->width() / ppu : 1, h = sprite ? sprite->height() / ppu : 1;
    Vector2 pivot = sprite ? sprite->pivot : Vector2(0.5f);
    return Vector4(-pivot.x * w, -pivot.y * h, (1 - pivot.x) * w, (1 - pivot.y) * h);
}

Bounds SpriteRenderer::bounds() const {
    Vector4 r = LocalRect();
    const Transform& t = *transform();
    Vector3 corners[4] = {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.z, r.y, 0}),
                          t.TransformPoint({r.z, r.w, 0}), t.TransformPoint({r.x, r.w, 0})};
    return BoundsOf(corners);
}

void SpriteRenderer::Collect(RenderFrame& frame, const Camera& camera) {
    SpriteTextures::Source src = SpriteTextures::For(sprite);
    Vector4 uv = src.uv;
    // Flipping swaps texture coordinates only, so the quad stays where it is even with an
    // off-centre pivot.
    if (flipX) std::swap(uv.x, uv.z);
    if (flipY) std::swap(uv.y, uv.w);
    Vector4 r = LocalRect();
    const Transform& t = *transform();
    float distance = glm::distance(camera.transform()->position(), t.position());
    frame.BeginDynamic(src.texture, true, distance);
    frame.AddQuad(t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.z, r.y, 0}), t.TransformPoint({r.z, r.w, 0}),
                  t.TransformPoint({r.x, r.w, 0}), uv, Tint(color, MaterialAt(0)->color));
    frame.EndDynamic();
}

}  // namespace platform
