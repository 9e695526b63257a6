/*
 * Fits canvases to the screen and works out what canvas groups allow. An enabled canvas is
 * registered with the UI system; ApplyScreen then takes the scale from a CanvasScaler, if there is
 * one, and sets the root rectangle from it.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <cmath>

namespace platform {

BLOCKYARD_REGISTER(Canvas);
BLOCKYARD_REGISTER(CanvasScaler);
BLOCKYARD_REGISTER(CanvasGroup);

void Canvas::OnEnable() {
    UiSystem::Get().Register(this);
}
void Canvas::OnDisable() {
    if (auto* ui = Engine::Current().GetSystem<UiSystem>()) ui->Unregister(this);
}

void Canvas::ApplyScreen(const Vector2& screenSize) {
    if (auto* scaler = GetComponent<CanvasScaler>()) scaleFactor_ = scaler->ScaleFor(screenSize);
    if (scaleFactor_ <= 0) scaleFactor_ = 1;
    auto* rt = GetComponent<RectTransform>();
    if (!rt) rt = gameObject()->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = Vector2(0.5f);
    rt->pivot = Vector2(0.5f);
    // Size times scale gives the screen again: at scale 2, a 2160 pixel width becomes 1080 canvas
    // units.
    rt->sizeDelta = screenSize / scaleFactor_;
    Transform* t = transform();
    Vector3 pos(screenSize * 0.5f, 0);
    if (t->localPosition() != pos) t->SetLocalPosition(pos);
    Vector3 scale(scaleFactor_, scaleFactor_, 1);
    if (t->localScale() != scale) t->SetLocalScale(scale);
}

float CanvasScaler::ScaleFor(const Vector2& screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float lw = std::log2(screen.x / referenceResolution.x);
    float lh = std::log2(screen.y / referenceResolution.y);
    float m = matchWidthOrHeight < 0 ? 0 : (matchWidthOrHeight > 1 ? 1 : matchWidthOrHeight);
    // Blending logarithms makes doubling and halving cancel out. For a 1080 x 1920 reference, a
    // 2160 x 1920 screen gives lw 1 and lh 0, so a match of 0.5 yields 2^0.5, about 1.41.
    return std::pow(2.0f, lw + (lh - lw) * m);
}

GroupState EffectiveGroupState(const GameObject* go) {
    GroupState s;
    for (Transform* t = go->transform(); t; t = t->parent()) {
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            s.alpha *= g->alpha();
            s.interactable = s.interactable && g->interactable;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
            if (g->ignoreParentGroups) return s;
        }
    }
    return s;
}

}  // namespace platform
