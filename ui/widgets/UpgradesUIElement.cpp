/*
 * Fades the upgrade button in and out through its canvas group and opens the upgrade panel when
 * pressed. Without a group, Show and Hide switch the object at once.
 */
#include "ui/widgets/UpgradesUIElement.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "ui/panels/GameUIController.h"

BLOCKYARD_REGISTER(UpgradesUIElement);
BLOCKYARD_REGISTER_METHOD(UpgradesUIElement, OnPressShowUpgrades);

using platform::Tweens;

namespace {
constexpr float FADE_TIME = 0.5f;
}

void UpgradesUIElement::Show() {
    gameObject()->SetActive(true);
    if (!selfGroup) return;
    // Also stops a fade-out under way, whose completion would switch the button off again.
    Tweens::Kill(selfGroup.Get());
    Tweens::FadeTo(selfGroup.Get(), 1.0f, FADE_TIME);
}

void UpgradesUIElement::Hide() {
    if (!selfGroup) {
        Deactivate();
        return;
    }
    Tweens::Kill(selfGroup.Get());
    // The callback runs later, so it holds a Ref and tests it in case the element is gone by then.
    platform::Ref<UpgradesUIElement> self(this);
    Tweens::FadeTo(selfGroup.Get(), 0.0f, FADE_TIME).OnComplete([self] {
        if (self) self->Deactivate();
    });
}

void UpgradesUIElement::Deactivate() {
    if (selfGroup) {
        // A fade left running would overwrite the 0 set next.
        Tweens::Kill(selfGroup.Get());
        selfGroup->SetAlpha(0);
    }
    gameObject()->SetActive(false);
}

void UpgradesUIElement::OnPressShowUpgrades() {
    if (!uiController) uiController = GameUIController::Instance();
    if (uiController) uiController->ShowUpgradesPanel();
    Hide();
}
