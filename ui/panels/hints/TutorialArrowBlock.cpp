/*
 * Keeps the continue button transparent and inert until a countdown in Update runs out, then fades
 * it in. The same countdown gates OnPressContinue, which closes the block.
 */
#include "ui/panels/hints/TutorialArrowBlock.h"

#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"

BLOCKYARD_REGISTER(TutorialArrowBlock);
BLOCKYARD_REGISTER_METHOD(TutorialArrowBlock, OnPressContinue);

void TutorialArrowBlock::Awake() {
    CanvasGroupPanel::Awake();
    if (!noThanksGroup) return;
    noThanksGroup->SetAlpha(0);
    noThanksGroup->interactable = false;
}

void TutorialArrowBlock::Update() {
    // The spent countdown is never refilled here, so the reveal runs once and later openings skip
    // the wait.
    if (delayToShowNoThanks <= 0) return;
    delayToShowNoThanks -= platform::Time::deltaTime();
    if (delayToShowNoThanks > 0 || !noThanksGroup) return;
    noThanksGroup->interactable = true;
    platform::Tweens::FadeTo(noThanksGroup.Get(), 1.0f, 0.5f);
}

void TutorialArrowBlock::Show() {
    CanvasGroupPanel::Show();
    isActive = true;
}

void TutorialArrowBlock::Hide() {
    CanvasGroupPanel::Hide();
    if (OnStartHide) OnStartHide();
}

void TutorialArrowBlock::OnPressContinue() {
    if (delayToShowNoThanks > 0 || !isActive) return;
    // Cleared before hiding, so a second press during the closing is ignored until Show sets it
    // again.
    isActive = false;
    Hide();
}
