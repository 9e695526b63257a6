/*
 * Drives the joystick from two sources that share the base class's SetInput: a finger, which wins
 * while fingerDown is set, and the keyboard axes, polled in Update. Release ends both kinds of
 * steering, zeroes the input and sends the background back to rest.
 */
#include "ui/widgets/VisibleFloatingJoystick.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

BLOCKYARD_REGISTER(VisibleFloatingJoystick);

using platform::Vector2;

void VisibleFloatingJoystick::Start() {
    rootCanvas = GetComponentInParent<platform::Canvas>(true);
    MoveToRest();
}

void VisibleFloatingJoystick::MoveToRest() {
    if (!background) return;
    platform::Canvas* canvas = rootCanvas.Get();
    auto* canvasRect = canvas ? canvas->GetComponent<platform::RectTransform>() : nullptr;
    if (!canvasRect) return;
    const platform::UiRect pixels = canvasRect->ScreenRect();
    // With a root canvas covering 1920 by 1080 pixels from (0, 0), the default (0.5, 0.25) gives
    // the screen point (960, 270).
    const Vector2 screenPoint(pixels.x + pixels.width * defaultPosition.x,
                              pixels.y + pixels.height * defaultPosition.y);
    Vector2 anchored;
    if (ScreenToAnchoredPosition(screenPoint, anchored)) background->SetAnchoredPosition(anchored);
}

void VisibleFloatingJoystick::SetIsInteractable(bool value) {
    isInteractable = value;
    if (!value) Release();
}

void VisibleFloatingJoystick::OnPointerDown(platform::PointerEventData& e) {
    if (!isInteractable) return;
    fingerDown = true;
    keyboardSteering = false;
    Vector2 anchored;
    // Moved before the press is passed on as a drag, so the base class handles it with the stick
    // already at its new place.
    if (background && ScreenToAnchoredPosition(e.position, anchored)) background->SetAnchoredPosition(anchored);
    Joystick::OnDrag(e);
}

void VisibleFloatingJoystick::OnDrag(platform::PointerEventData& e) {
    // A finger whose hold was ended by SetIsInteractable(false) has to press again before its
    // drags count.
    if (!isInteractable || !fingerDown) return;
    Joystick::OnDrag(e);
}

void VisibleFloatingJoystick::OnPointerUp(platform::PointerEventData&) {
    Release();
}

void VisibleFloatingJoystick::Release() {
    fingerDown = false;
    keyboardSteering = false;
    SetInput(Vector2(0));
    MoveToRest();
}

void VisibleFloatingJoystick::Update() {
    if (fingerDown) return;
    MoveToRest();  // follows the screen's size, known once the interface is laid out
    if (!useKeyboard) return;
    Vector2 keys(platform::Input::GetAxis("Horizontal"), platform::Input::GetAxis("Vertical"));
    if (!isInteractable) keys = Vector2(0);
    if (keys == Vector2(0)) {
        // Releases once, when the keys are let go, instead of on every idle frame.
        if (keyboardSteering) Release();
        return;
    }
    const float length = glm::length(keys);
    // Caps diagonals: (1, 1) has length 1.41 and becomes about (0.71, 0.71), while a shorter
    // vector keeps its partial strength.
    SetInput(length > 1 ? keys / length : keys);
    keyboardSteering = true;
}
