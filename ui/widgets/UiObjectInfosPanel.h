#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRect.h"

#include <optional>

#include <vector>

// The screen layer that keeps widgets over moving world objects. Widgets are placed once a frame, after the
// camera rig has moved, in one pass over the list.
class UiObjectInfosPanel : public platform::Component {
public:
    void OnDestroy() override;
    struct TrackedElements {
        platform::Ref<platform::GameObject> Element;
        platform::Ref<platform::RectTransform> ElementRectTransform;
        platform::Ref<platform::Transform> Target;
        platform::Vector3 WorldOffset{0};
        bool Pooled = false;         // goes back to the objects' pool instead of being destroyed
        platform::Vector2 Aside{0};  // how far it is moved off its anchor now, easing to where it is clear
    };

    std::vector<TrackedElements> elements;
    platform::Ref<platform::RectTransform> rectTransform;
    platform::Ref<platform::Transform> joystickOverlayTransform;

    template <class V>
    void Fields(V& v) {
        v("joystickOverlayTransform", joystickOverlayTransform);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // A widget from the template under the joystick overlay or the panel, kept over target + worldOffset from the
    // next placement on. Returns the instance (nullptr without a template).
    platform::GameObject* AddElement(platform::Template* elementPrefab, platform::Transform* targetTransform,
                                     bool overlayJoystick = true,
                                     const platform::Vector3& worldOffset = platform::Vector3(0));
    // The same with an instance from the objects' pool, which goes back to the pool where another is destroyed.
    platform::GameObject* AddPooledElement(platform::Template* elementPrefab, platform::Transform* targetTransform,
                                           bool overlayJoystick, const platform::Vector3& worldOffset);
    // Destroys (or gives back to the pool) and removes every entry of this widget.
    void RemoveElement(platform::GameObject* element);

    // Places every widget over its target, moved aside where it would cover the player, what he keeps clear or the
    // widgets of another target; drops the entries whose target is gone.
    void FollowTargets();
    // The least move of `box` off every rectangle of `taken` (gap between), the one nearer `current` on a tie; one
    // that stays within `area` before one that leaves it.
    static platform::Vector2 ClearMove(const platform::UiRect& box, const std::vector<platform::UiRect>& taken,
                                       const platform::Vector2& current, const platform::UiRect& area);
    // The box a widget's shown pictures and texts cover, about its own place; none when nothing shows.
    static std::optional<platform::UiRect> Drawn(const TrackedElements& entry);
    // A rectangle of `size` (layer units) centred over `worldCenter` that widgets keep clear of this frame.
    void KeepClearOf(const platform::Vector3& worldCenter, const platform::Vector2& size);
    // What the widgets kept clear of at the last placement, in the layer's space: the player and his rectangles.
    const std::optional<platform::UiRect>& ClearArea() const { return clearArea; }

private:
    platform::GameObject* Add(platform::Template* elementPrefab, platform::Transform* targetTransform,
                              bool overlayJoystick, const platform::Vector3& worldOffset, bool pooled);
    static void Release(const TrackedElements& entry);
    std::optional<platform::UiRect> PlayerArea() const;
    platform::Vector2 Anchor(const TrackedElements& entry) const;
    // Its own rectangle at its scale, about its own place.
    static platform::UiRect Scaled(const TrackedElements& entry);

    std::vector<platform::UiRect> keptClear;
    std::vector<platform::Vector2> anchors;  // the placement's own, kept for its capacity
    std::optional<platform::UiRect> clearArea;
};
