/*
 * Turns pointer positions into an input vector of length 0 to 1 and moves the handle to match.
 * Press and drag share one path through OnDrag, and release sends zero through the same SetInput.
 * The joystick is listed in InGameContext from Awake until OnDestroy.
 */
#include "ui/widgets/Joystick.h"

#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

BLOCKYARD_REGISTER(Joystick);

using platform::Vector2;

void Joystick::OnPointerDown(platform::PointerEventData& e) {
    OnDrag(e);
}

void Joystick::OnDrag(platform::PointerEventData& e) {
    if (!background) return;
    const platform::UiRect area = background->ScreenRect();
    const Vector2 center = area.center();
    const float radius = std::min(area.width, area.height) / 2 * handleRange;
    // A background without area, or a zero handleRange, would make the division below meaningless.
    if (radius <= 0) return;
    // With a radius of 80, a pointer 40 to the right of the center gives 0.5, and one 200 away
    // gives 2.5, which is cut to 1 with its direction kept.
    Vector2 offset = (e.position - center) / radius;
    const float length = glm::length(offset);
    if (length < deadZone)
        offset = Vector2(0);
    else if (length > 1)
        offset /= length;
    SetInput(offset);
}

void Joystick::OnPointerUp(platform::PointerEventData&) {
    SetInput(Vector2(0));
}

void Joystick::SetInput(const Vector2& value) {
    input = value;
    if (!handle || !background) return;
    // The handle is placed in the background's own units, not the screen pixels OnDrag measures
    // in, so the radius is worked out again from rect().
    const Vector2 size = background->rect().size();
    handle->SetAnchoredPosition(value * (std::min(size.x, size.y) / 2 * handleRange));
}

bool Joystick::ScreenToAnchoredPosition(const Vector2& screenPoint, Vector2& anchored) const {
    auto* own = GetComponent<platform::RectTransform>();
    return own && own->ScreenPointToLocalPoint(screenPoint, anchored);
}

void Joystick::Awake() {
    InGameContext::Enter<Joystick>(this);
}

void Joystick::OnDestroy() {
    InGameContext::Leave<Joystick>(this);
}
