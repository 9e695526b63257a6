/*
 * Shows or hides an element according to a set of hide tokens. Hide and Show change the set, and
 * UpdateState compares it with the canvas group and starts Fade when they differ. Several holders
 * can therefore hide the same element, and it returns when the last one lets go.
 */
#include "ui/panels/base/PanelHider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"

BLOCKYARD_REGISTER(PanelHider);

void PanelHider::Awake() {
    canvasGroup = GetComponent<platform::CanvasGroup>();
    // Starting at opacity 0 lets the first OnEnable fade the element in when nobody holds a token.
    if (canvasGroup && startFromHiden) {
        canvasGroup->interactable = false;
        canvasGroup->SetAlpha(0);
    }
}

void PanelHider::OnEnable() {
    UpdateState();
}

void PanelHider::Hide(const Token& tokenObject, bool instant) {
    // A repeated request returns before the instant flag is touched, so it cannot change a fade
    // already chosen.
    if (hideTokens.contains(tokenObject)) return;
    instantHide = instant;
    hideTokens.insert(tokenObject);
    UpdateState();
}

void PanelHider::Show(const Token& tokenObject, bool instant) {
    if (!hideTokens.contains(tokenObject)) return;
    instantShow = instant;
    hideTokens.erase(tokenObject);
    UpdateState();
}

bool PanelHider::IsFullShowed() const {
    return canvasGroup && canvasGroup->alpha() >= 1;
}

void PanelHider::UpdateState() {
    platform::CanvasGroup* group = canvasGroup.Get();
    if (!group) return;
    const bool hidden = HasHideTokens();
    // A disabled or inactive component gets the final state at once instead of a routine.
    if (!isActiveAndEnabled()) {
        group->interactable = !hidden;
        group->SetAlpha(hidden ? 0 : 1);
        return;
    }
    // At most one fade may write the opacity; the new one carries on from the current value.
    StopAllRoutines();
    // Skips the fade when both input and opacity already match, for example when one of two tokens
    // is removed from a hidden element.
    const bool reached =
        hidden ? (!group->interactable && group->alpha() <= 0) : (group->interactable && group->alpha() >= 1);
    if (!reached) StartRoutine(Fade());
}

platform::Routine PanelHider::Fade() {
    platform::CanvasGroup* group = canvasGroup.Get();
    if (HasHideTokens()) {
        // Input is cut off before the fade-out begins, whereas the fade-in allows it only at full
        // opacity.
        group->interactable = false;
        if (instantHide) {
            group->SetAlpha(0);
            co_return;
        }
        co_await platform::NextFrame{};
        while (group->alpha() > 0) {
            group->interactable = false;
            // With speed 2 and a 0.1 s frame the opacity drops by 0.2, so a full fade takes about
            // half a second.
            group->SetAlpha(group->alpha() - platform::Time::deltaTime() * speed);
            if (group->alpha() > 0) co_await platform::NextFrame{};
        }
    } else {
        if (instantShow) {
            group->interactable = true;
            group->SetAlpha(1);
            co_return;
        }
        co_await platform::NextFrame{};
        while (group->alpha() < 1) {
            group->SetAlpha(group->alpha() + platform::Time::deltaTime() * speed);
            if (group->alpha() < 1) co_await platform::NextFrame{};
        }
        group->interactable = true;
        group->SetAlpha(1);
    }
}
