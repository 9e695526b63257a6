/*
 * Runs a button whose reward is whatever callback its owner passes in. Create places it through
 * the scene's widget panel, Initialize gives it a caption, reward kind and callback, and Show
 * fades it in. A press goes through the base class's request, and an earned result calls the
 * callback. The button neither hides itself nor drops the callback afterwards; both are left to
 * the owner.
 */
#include "ui/widgets/RewardedFlowingUIElement.h"

#include "frame/Game.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "ui/widgets/UiObjectInfosPanel.h"

BLOCKYARD_REGISTER(RewardedFlowingUIElement);
BLOCKYARD_REGISTER_METHOD(RewardedFlowingUIElement, OnPressReward);

RewardedFlowingUIElement* RewardedFlowingUIElement::Create(platform::Template* prefab, platform::Transform* target) {
    auto* infos = prefab ? InGameContext::Find<UiObjectInfosPanel>() : nullptr;
    // The true asks for the layer over the joystick, and the zero offset puts the widget exactly
    // at the target's position.
    platform::GameObject* made = infos ? infos->AddElement(prefab, target, true, platform::Vector3(0)) : nullptr;
    return made ? made->GetComponent<RewardedFlowingUIElement>() : nullptr;
}

void RewardedFlowingUIElement::Initialize(const std::string& name, RewardType type, std::function<void()> completed) {
    if (platform::Text* text = descriptionText.Get()) text->SetText(name);
    rewardType = type;
    onCompleted = std::move(completed);
}

void RewardedFlowingUIElement::Show() {
    gameObject()->SetActive(true);
    if (platform::CanvasGroup* group = selfGroup.Get()) Fade(group, 1);
    RefreshAdIcon();
}

void RewardedFlowingUIElement::Hide() {
    platform::CanvasGroup* group = selfGroup.Get();
    if (!group) {
        Deactivate();
        return;
    }
    // The button may be destroyed during the fade, so the callback holds a reference it can test.
    platform::Ref<RewardedFlowingUIElement> self(this);
    Fade(group, 0).OnComplete([self] {
        if (self) self->Deactivate();
    });
}

void RewardedFlowingUIElement::HideIfShown() {
    // The object stays active while it fades out, so a call during the fade starts Hide again.
    if (gameObject()->activeSelf()) Hide();
}

void RewardedFlowingUIElement::Deactivate() {
    if (platform::CanvasGroup* group = selfGroup.Get()) {
        // A fade still running would write its own opacity over the zero set next.
        platform::Tweens::Kill(group);
        group->SetAlpha(0);
    }
    gameObject()->SetActive(false);
}

void RewardedFlowingUIElement::OnPressReward() {
    RequestRewarded(rewardType);
}

void RewardedFlowingUIElement::OnAdsShowed(bool state) {
    if (!state || !onCompleted) return;
    // The owner may make a new button from the callback; keep this one's copy alive through the call.
    std::function<void()> completed = onCompleted;
    completed();
}
