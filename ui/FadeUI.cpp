#include "ui/FadeUI.h"

#include "frame/Game.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "progression/AdsFadeController.h"
#include "progression/InterstitialsController.h"
#include "progression/RewardedController.h"
#include "progression/ads/AdsFadePanelBase.h"

BLOCKYARD_REGISTER(FadeUI);

using namespace platform;

FadeUI* FadeUI::Generate() {
    GameObject* go = nullptr;
    if (Template* t = Resources::LoadTemplate(RESOURCES_LOAD_PATH))
        go = Instantiate(t);
    else
        Log::Error("FadeUI: no template \"{0}\"; using a bare overlay", RESOURCES_LOAD_PATH);
    if (!go) go = GameObject::Create("FadeUI");
    auto* fade = go->GetComponent<FadeUI>();
    if (!fade) fade = go->AddComponent<FadeUI>();
    if (!fade->canvasGroup) {
        fade->canvasGroup = go->GetComponent<CanvasGroup>();
        if (!fade->canvasGroup) fade->canvasGroup = go->AddComponent<CanvasGroup>();
    }
    if (::RewardedController* rewarded = Game::RewardedController()) {
        Ref<FadeUI> self(fade);
        fade->rewardedClosedSubscription = rewarded->OnRewardedClosed.Subscribe([self] {
            if (self) self->Deactivate();
        });
    }
    if (::InterstitialsController* interstitials = Game::InterstitialsController()) {
        Ref<FadeUI> self(fade);
        fade->adsNoticeSubscription =
            interstitials->OnAdsNoticeRequested.Subscribe([self](std::function<void()> shown) {
                if (self)
                    self->ShowAds(std::move(shown), 0.1f, 0.5f);
                else if (shown)
                    shown();
            });
        fade->interstitialClosedSubscription = interstitials->OnInterstitialClosed.Subscribe([self] {
            if (self) self->Deactivate();
        });
    }
    DontDestroyOnLoad(go);
    go->SetActive(false);
    return fade;
}

void FadeUI::DeactivatePanels() {
    for (auto& panel : adsPanels)
        if (panel) panel->Deactivate();
}

void FadeUI::FadeIn(float appearingTime, std::function<void()> onComplete) {
    CanvasGroup* group = canvasGroup.Get();
    if (group) {
        Tweens::Kill(group);
        group->SetAlpha(0);
    }
    gameObject()->SetActive(true);
    if (!group) {
        if (onComplete) onComplete();
        return;
    }
    Tween fade = Tweens::FadeTo(group, 1.0f, appearingTime);
    if (onComplete) fade.OnComplete(std::move(onComplete));
}

void FadeUI::Show(std::function<void()> onShowed, float waitDelay, float appearingTime, bool blocksRaycasts) {
    if (simpleBlock) simpleBlock->SetActive(true);
    DeactivatePanels();
    if (canvasGroup) canvasGroup->blocksRaycasts = blocksRaycasts;
    Ref<FadeUI> self(this);
    FadeIn(appearingTime, [self, waitDelay, onShowed = std::move(onShowed)] {
        if (!self || !self->isActiveAndEnabled()) return;
        self->StopAllRoutines();
        self->StartRoutine(self->CallAfter(waitDelay, onShowed));
    });
}

void FadeUI::ShowAds(std::function<void()> onShowed, float waitDelay, float appearingTime) {
    ::AdsFadeController* settings = Game::AdsFadeController();
    AdsFadeRemoteInfo info = settings ? settings->Info() : AdsFadeRemoteInfo{};
    int index = info.adsWindowType;
    int readDelay = info.adsReadDelay;
    if (canvasGroup) canvasGroup->blocksRaycasts = true;
    if (!info.showAdsFade || adsPanels.empty()) {
        Show(std::move(onShowed), waitDelay, appearingTime, true);
        return;
    }
    if (settings && settings->ShowedOnce()) {
        index = info.nextAdsType;
        if (index < 0 || index >= static_cast<int>(adsPanels.size())) {
            Show(std::move(onShowed), waitDelay, appearingTime, true);
            return;
        }
        readDelay = info.nextAdsReadDelay;
    }
    if (index < 0) {
        Log::Warning("FadeUI: ads window type {0} names no panel; using the plain fade", index);
        Show(std::move(onShowed), waitDelay, appearingTime, true);
        return;
    }
    if (index >= static_cast<int>(adsPanels.size())) index = static_cast<int>(adsPanels.size()) - 1;
    AdsFadePanelBase* panel = adsPanels[static_cast<size_t>(index)].Get();
    if (!panel) {
        Log::Error("FadeUI: ads panel {0} is missing; using the plain fade", index);
        Show(std::move(onShowed), waitDelay, appearingTime, true);
        return;
    }
    if (settings) settings->MarkAsShowed();
    if (simpleBlock) simpleBlock->SetActive(false);
    DeactivatePanels();
    FadeIn(appearingTime, nullptr);
    panel->Show(std::move(onShowed), info, static_cast<float>(readDelay));
}

void FadeUI::Hide(std::function<void()> onHided, float waitDelay, float appearingTime) {
    if (!gameObject()->activeSelf()) {
        if (onHided) onHided();
        return;
    }
    StartRoutine(HideAfter(waitDelay, appearingTime, std::move(onHided)));
}

void FadeUI::Deactivate() {
    if (canvasGroup) Tweens::Kill(canvasGroup.Get());
    gameObject()->SetActive(false);
}

Routine FadeUI::CallAfter(float realSeconds, std::function<void()> callback) {
    co_await RealSeconds{realSeconds};
    if (callback) callback();
}

Routine FadeUI::HideAfter(float realSeconds, float appearingTime, std::function<void()> onHided) {
    co_await RealSeconds{realSeconds};
    Ref<FadeUI> self(this);
    auto done = [self, onHided = std::move(onHided)] {
        if (onHided) onHided();
        if (self) self->gameObject()->SetActive(false);
    };
    if (!canvasGroup) {
        done();
        co_return;
    }
    Tweens::FadeTo(canvasGroup.Get(), 0.0f, appearingTime).OnComplete(std::move(done));
}
