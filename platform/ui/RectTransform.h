#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/UiRect.h"

namespace platform {

class Canvas;

// The layout of a screen element inside its parent's rectangle: anchors (fractions of the parent), pivot
// (fraction of itself), anchored position (pivot offset from the anchors' reference point) and size delta.
// The object's Transform holds the element's position: its local position is the pivot relative to the
// parent's pivot, in canvas units, so tweens of the Transform move the element and are read back here.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    template <class V>
    void Fields(V& v) {
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
        v("pivot", pivot);
        v("anchoredPosition", anchoredPosition_);
        v("sizeDelta", sizeDelta);
    }

    Vector2 anchoredPosition();
    void SetAnchoredPosition(const Vector2& p);
    Vector2 offsetMin();
    Vector2 offsetMax();
    void SetOffsetMin(const Vector2& v);
    void SetOffsetMax(const Vector2& v);
    // Stretches to the parent's rectangle with no margins.
    void Stretch();
    void SetSize(const Vector2& size);  // keeps anchors; for non-stretched axes sets sizeDelta

    // The element's rectangle in its own local space (pivot at the origin).
    UiRect rect();
    // The same inside a parent rectangle of that size.
    UiRect RectIn(const Vector2& parentSize) const;
    // The rectangle in screen pixels (corners through the Transform, so scale and parents apply).
    UiRect ScreenRect();
    bool ContainsScreenPoint(const Vector2& screenPoint);
    // Screen point to this element's local space (pivot at the origin); false when not on a canvas.
    bool ScreenPointToLocalPoint(const Vector2& screenPoint, Vector2& local);

    RectTransform* ParentRect() const;
    Canvas* RootCanvas() const;

    void Awake() override;
    // Places the Transform from the anchors against the parent's current rectangle. Run by the UI system each
    // frame, parents before children.
    void ApplyLayout();
    // The same against the parent's size and pivot, when the caller already has them (the UI system's walk).
    void ApplyLayoutIn(const Vector2& parentSize, const Vector2& parentPivot);

private:
    Vector2 ParentSize() const;
    Vector2 ParentPivot() const;
    void SyncFromTransform();
    void SyncFromTransformIn(const Vector2& parentSize, const Vector2& parentPivot);
    Vector2 anchoredPosition_{0, 0};
    uint64_t appliedVersion_ = 0;
};

}  // namespace platform
