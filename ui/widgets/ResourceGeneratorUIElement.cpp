/*
 * Presents a generator's offer as one of three faces and turns a watched advertisement into things
 * added to that generator. Initialize has to come first, since a press does nothing without a
 * generator. A press passes the cooldown and room tests, goes through the base class's request,
 * and its result returns in OnAdsShowed. Nothing here counts time down or polls for room: the
 * owner drives the timer with ShowDelay, UpdateTimer and ProceedAfterTimer, and reports new room
 * with ProceedAbleGetThing.
 */
#include "ui/widgets/ResourceGeneratorUIElement.h"

#include "frame/Game.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "ui/UIExtensions.h"
#include "ui/widgets/IResourceGenerator.h"

#include <fmt/format.h>

BLOCKYARD_REGISTER(ResourceGeneratorUIElement);
BLOCKYARD_REGISTER_METHOD(ResourceGeneratorUIElement, OnPressReward);

void ResourceGeneratorUIElement::Initialize(IResourceGenerator* generator, RewardType rewardType,
                                            LandscapeZoneConfig* zone) {
    resourcesGenerator = generator;
    selfRewardType = rewardType;
    myZone = zone;
    // A null generator is accepted: it gets the full face, the text "+0" and no icon.
    if (generator && generator->AbleAddThings()) {
        // Sets texts and opacities at once, so the fades started by the next call have no old face
        // to blend from.
        SetTextStatus(true, false, false);
        SetCurrentState(ShowState::ShowPlus);
    } else {
        SetTextStatus(false, true, false);
        SetCurrentState(ShowState::ShowFull);
    }
    if (platform::Text* text = plusText.Get())
        text->SetText(fmt::format("+{0}", generator ? generator->ItemsPerAsk() : 0));
    if (platform::Image* icon = iconImage.Get()) {
        platform::Sprite* sprite = generator ? generator->Icon() : nullptr;
        if (sprite) UIExtensions::SetSpriteWithFit(icon, sprite);
        icon->gameObject()->SetActive(sprite != nullptr);
    }
}

void ResourceGeneratorUIElement::SetTextStatus(bool usePlus, bool useFull, bool useTimer) {
    SetFace(plusText.Get(), plusGroup.Get(), usePlus);
    SetFace(fullText.Get(), fullGroup.Get(), useFull);
    SetFace(timerText.Get(), timerGroup.Get(), useTimer);
}

void ResourceGeneratorUIElement::SetCurrentState(ShowState state) {
    currentState = state;
    platform::Text* text = nullptr;
    platform::CanvasGroup* active = nullptr;
    switch (state) {
        case ShowState::ShowPlus:
            text = plusText.Get(), active = plusGroup.Get();
            break;
        case ShowState::ShowTimer:
            text = timerText.Get(), active = timerGroup.Get();
            break;
        case ShowState::ShowFull:
            text = fullText.Get(), active = fullGroup.Get();
            break;
    }
    // SetTextStatus may have switched this text object off, and SwitchFaces activates only the
    // group.
    if (text) text->gameObject()->SetActive(true);
    SwitchFaces(active, {plusGroup.Get(), timerGroup.Get(), fullGroup.Get()});
}

void ResourceGeneratorUIElement::ShowDelay(float seconds) {
    // Written before the face appears, so it doesn't fade in with an old time.
    UpdateTimer(seconds);
    SetCurrentState(ShowState::ShowTimer);
}

void ResourceGeneratorUIElement::UpdateTimer(float remaining) {
    if (platform::Text* text = timerText.Get()) text->SetText(TimeText(remaining));
}

void ResourceGeneratorUIElement::ProceedAfterTimer() {
    const bool room = resourcesGenerator && resourcesGenerator->AbleAddThings();
    SetCurrentState(room ? ShowState::ShowPlus : ShowState::ShowFull);
}

void ResourceGeneratorUIElement::ProceedAbleGetThing() {
    // The timer face is left alone, because ProceedAfterTimer tests for room itself when the wait
    // ends.
    if (currentState == ShowState::ShowFull) SetCurrentState(ShowState::ShowPlus);
}

void ResourceGeneratorUIElement::OnPressReward() {
    if (!resourcesGenerator || nextRewardAllowTime > platform::Time::time()) return;
    if (!resourcesGenerator->AbleAddThings()) {
        ShowAdsNotReadyHint();
        return;
    }
    RequestRewarded(selfRewardType);
}

void ResourceGeneratorUIElement::OnAdsShowed(bool state) {
    if (!state || !resourcesGenerator) return;
    // Only an earned reward starts the cooldown: one given at 20 s blocks presses until 21 s.
    nextRewardAllowTime = platform::Time::time() + REWARD_COOLDOWN;
    resourcesGenerator->AddThings();
}
