#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"

namespace platform {
class RectTransform;
class Canvas;
}  // namespace platform

// An on-screen joystick: a background and a handle; a finger's offset from the background's centre, in units of
// the background's radius × handleRange, is the input (length at most 1, zero inside the dead zone).
class Joystick : public platform::Component,
                 public platform::IPointerDownHandler,
                 public platform::IDragHandler,
                 public platform::IPointerUpHandler {
public:
    void Awake() override;
    void OnDestroy() override;
    platform::Ref<platform::RectTransform> background;
    platform::Ref<platform::RectTransform> handle;
    float handleRange = 1;
    float deadZone = 0;

    template <class V>
    void Fields(V& v) {
        v("background", background);
        v("handle", handle);
        v("handleRange", handleRange);
        v("deadZone", deadZone);
    }

    platform::Vector2 Direction() const { return input; }
    float Horizontal() const { return input.x; }
    float Vertical() const { return input.y; }

    void OnPointerDown(platform::PointerEventData& e) override;
    void OnDrag(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;

protected:
    // Sets the input and puts the handle where it shows it.
    void SetInput(const platform::Vector2& value);
    // The screen point in the joystick's own rectangle, relative to its pivot.
    bool ScreenToAnchoredPosition(const platform::Vector2& screenPoint, platform::Vector2& anchored) const;
    platform::Vector2 input{0};
};
