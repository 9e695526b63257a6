/*
 * Shows a localized quest hint and, on request, a finger that appears after a delay, stays for
 * fingerTime and fades out. Timeout, a press on the quest block and closing the panel all end in
 * HideFinger. The finger's routines replace one another, so a new step first stops whatever is
 * running.
 */
#include "ui/panels/hints/ShowMeHowPanel.h"

#include "frame/kit/Tovik.h"
#include "platform/anim/Animator.h"
#include "platform/core/Registration.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

BLOCKYARD_REGISTER(ShowMeHowPanel);

using platform::Tweens;

namespace {
constexpr float FINGER_DELAY = 0.75f;
constexpr float FINGER_FADE = 0.5f;

platform::CanvasGroup* FingerGroup(const platform::Ref<platform::GameObject>& finger) {
    return finger ? finger->GetComponent<platform::CanvasGroup>() : nullptr;
}
}  // namespace

void ShowMeHowPanel::SetShowMeHowTutorial(const std::string& localization, bool useFinger) {
    if (textMesh) textMesh->SetText(Tovik::getLocalizedString(localization));
    Show();
    if (!useFinger) return;
    // Drops the subscription of an earlier showing before a new one is made.
    questPressed_.Reset();
    if (questBlock) questPressed_ = questBlock->onClick.Subscribe([this] { HideFinger(); });
    StopAllRoutines();
    StartRoutine(ShowFinger());
}

platform::Routine ShowMeHowPanel::ShowFinger() {
    co_await platform::Seconds{FINGER_DELAY};
    // An earlier fade may still be running or have left the group at alpha 0.
    if (platform::CanvasGroup* group = FingerGroup(fingerObject)) {
        Tweens::Kill(group);
        group->SetAlpha(1);
    }
    if (fingerObject) fingerObject->SetActive(true);
    co_await platform::Seconds{fingerTime};
    // Must stay last: HideFinger stops all routines of the panel, this one included.
    HideFinger();
}

void ShowMeHowPanel::HideFinger() {
    StopAllRoutines();
    // The fade needs an enabled panel to run its routine; otherwise the finger is switched off at
    // once.
    if (isActiveAndEnabled())
        StartRoutine(FadeFingerOut());
    else if (fingerObject)
        fingerObject->SetActive(false);
}

platform::Routine ShowMeHowPanel::FadeFingerOut() {
    if (platform::CanvasGroup* group = FingerGroup(fingerObject)) {
        Tweens::Kill(group);
        Tweens::FadeTo(group, 0.0f, FINGER_FADE);
    }
    // Waits as long as the tween lasts, so the object is switched off only once faded.
    co_await platform::Seconds{FINGER_FADE};
    if (fingerObject) fingerObject->SetActive(false);
}

void ShowMeHowPanel::Hide() {
    questPressed_.Reset();
    HideFinger();
    if (selfAnimator)
        selfAnimator->SetTrigger("Hide");
    else
        CanvasGroupPanel::Hide();
}

void ShowMeHowPanel::OnDisable() {
    StopAllRoutines();
    if (fingerObject) fingerObject->SetActive(false);
}
