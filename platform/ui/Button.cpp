/*
 * Pointer down and up only record the pressed state that CurrentTint reads, while a pointer click
 * goes through Click, the same gate that direct calls use.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace platform {

BLOCKYARD_REGISTER(Button);

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

// Both the button's own flag and the canvas groups above it must allow input.
bool Button::IsInteractable() const {
    return interactable && EffectiveGroupState(gameObject()).interactable;
}

Color Button::CurrentTint() const {
    if (!IsInteractable()) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

void Button::Click() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    // Code subscribers run before the handlers set in data.
    onClick.Raise();
    InvokeAll(onClickCalls);
}

void Button::OnPointerDown(PointerEventData&) {
    pressed_ = true;
}
void Button::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}

void Button::OnPointerClick(PointerEventData&) {
    Click();
}

}  // namespace platform
