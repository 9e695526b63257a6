#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

// The root of a screen interface, drawn over the world in screen space. Canvases draw in ascending
// sortingOrder (then in creation order); the scale factor maps canvas units to screen pixels.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    template <class V>
    void Fields(V& v) {
        v("sortingOrder", sortingOrder);
    }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) { scaleFactor_ = f; }
    // Sizes the root rectangle to the screen and places it (run by the UI system each frame).
    void ApplyScreen(const Vector2& screenSize);
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1;
};

// Scales a canvas with the screen against a reference resolution (portrait phones: 1080 × 1920), matching
// width (0), height (1) or a blend of both in log space.
class CanvasScaler : public Component {
public:
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;
    template <class V>
    void Fields(V& v) {
        v("referenceResolution", referenceResolution);
        v("matchWidthOrHeight", matchWidthOrHeight);
    }
    float ScaleFor(const Vector2& screenSize) const;
};

// Opacity, interactability and pointer blocking for an element and its children.
class CanvasGroup : public Component {
public:
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    template <class V>
    void Fields(V& v) {
        v("alpha", alpha_);
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts);
        v("ignoreParentGroups", ignoreParentGroups);
    }
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }

private:
    float alpha_ = 1;
};

// What the canvas groups above an element allow: the product of their opacities and whether input reaches it.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState EffectiveGroupState(const GameObject* go);

}  // namespace platform
