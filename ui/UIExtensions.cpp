/*
 * Maps points between the world, the screen and the canvas, and fits sprites into rectangles. The
 * projections all rely on the main camera: without one, the world-to-screen conversions work from
 * a zero point and the plane lookup returns nothing.
 */
#include "ui/UIExtensions.h"

#include "platform/core/GameObject.h"
#include "platform/core/Geometry.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

using namespace platform;

namespace {

Vector3 MainScreenPoint(const Vector3& worldPosition) {
    Camera* camera = Camera::main();
    return camera ? camera->WorldToScreenPoint(worldPosition) : Vector3(0);
}

}  // namespace

Vector2 UIExtensions::WorldToLocalPointInRectangle(RectTransform* root, const Vector3& worldPosition) {
    if (!root) return Vector2(0);
    Vector3 screen = MainScreenPoint(worldPosition);
    Vector2 local(0);
    // The point starts at zero, so it stays defined if the conversion writes nothing.
    root->ScreenPointToLocalPoint(Vector2(screen.x, screen.y), local);
    return local;
}

Vector2 UIExtensions::WorldToAnchored(const Canvas* canvas, const Vector3& worldPosition) {
    Vector3 screen = MainScreenPoint(worldPosition);
    // A missing canvas or a scale that is not positive counts as 1, which avoids dividing by zero.
    // With scale 2, screen point (960, 540) becomes (480, 270).
    float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    return Vector2(screen.x, screen.y) / scale;
}

void UIExtensions::SetSpriteWithFit(Image* image, Sprite* sprite, std::optional<Vector2> size) {
    if (!image || !sprite || sprite->height() <= 0) return;
    RectTransform* rect = image->rectTransform();
    float aspect = sprite->width() / sprite->height();
    Vector2 fit = size ? *size : (rect ? rect->rect().size() : Vector2(0));
    // The relatively wider side decides. In a 100x100 box a 200x100 sprite has aspect 2 and
    // becomes 100x50, while a 100x200 one has aspect 0.5 and becomes 50x100. Testing the height
    // first keeps a zero out of the division.
    if (fit.y <= 0 || aspect >= fit.x / fit.y)
        fit.y = fit.x / aspect;
    else
        fit.x = aspect * fit.y;
    if (rect) rect->SetSize(fit);
    image->sprite = sprite;
}

std::optional<Vector3> UIExtensions::ScreenPointToWorldPlane(const Vector2& position, const Vector3& planeOffset) {
    Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    Ray ray = camera->ScreenPointToRay(Vector3(position, 0));
    Plane plane(Vector3(0, 1, 0), planeOffset);
    float enter = 0;
    // A ray that misses the plane gives no point rather than a made-up one.
    if (!plane.Raycast(ray, enter)) return std::nullopt;
    return ray.GetPoint(enter);
}

void UIExtensions::DisableRayCastTarget(GameObject* go) {
    if (!go) return;
    for (Graphic* graphic : go->GetComponentsInChildren<Graphic>(true))
        graphic->raycastTarget = false;
}
