/*
 * Runs the loading screen and, behind it, one scene load at a time. LoadScene shows the screen,
 * StartLoading may play an ad, and LoadingRoutine loads the scene, raises the events around it and
 * hides the screen; RestartScene reloads the active scene in a similar way. isLoading_ is held
 * from the request until EndLoading, which then starts a waiting request. Show and Hide end in
 * FinishShow and FinishHide, which run the stored callbacks.
 */
#include "frame/levels/LoadingController.h"

#include "frame/Game.h"
#include "frame/GlobalConstants.h"
#include "frame/helpers/ActionExtensions.h"
#include "frame/kit/Tovik.h"
#include "frame/levels/ILoadingInterstitial.h"
#include "frame/levels/LevelInfo.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

#include <fmt/format.h>

BLOCKYARD_REGISTER(LoadingController);
BLOCKYARD_REGISTER_METHOD(LoadingController, FinishShow);
BLOCKYARD_REGISTER_METHOD(LoadingController, FinishHide);

LoadingController* LoadingController::Generate() {
    platform::GameObject* go = nullptr;
    if (auto* t = platform::Resources::LoadTemplate(RESOURCES_LOAD_PATH)) go = platform::Instantiate(t);
    if (!go) go = platform::GameObject::Create("[LoadingUI]");
    auto* loading = go->GetComponent<LoadingController>();
    if (!loading) loading = go->AddComponent<LoadingController>();
    loading->SetRaycastsState(false);
    return loading;
}

void LoadingController::Awake() {
    if (platform::Scene::FindObjectsOfType<LoadingController>(true).size() >= 2) {
        platform::Log::Error("Remove UILoadingController from scene! They create automaticaly.");
        platform::Destroy(gameObject());
        return;
    }
    // The loading routines run on this component while scenes change, so its object must outlive
    // them.
    platform::DontDestroyOnLoad(gameObject());
}

void LoadingController::Start() {
    if (loadingText) loadingText->SetText(Tovik::getLocalizedString(GlobalConstants::Localize::LOADING));
}

void LoadingController::SetText(const std::string& text) {
    percent_ = text;
    if (percentText) percentText->SetText(text);
}

std::string LoadingController::PercentText() const {
    return percent_;
}

// Cuts off the fraction, so 0.999 shows as 99%; the routines write 100% themselves at the end.
void LoadingController::SetProgress(float progress) {
    SetText(fmt::format("{0}%", static_cast<int>(progress * 100)));
}

void LoadingController::SetRaycastsState(bool state) {
    if (!canvasGroup) return;
    canvasGroup->blocksRaycasts = state;
    canvasGroup->interactable = state;
}

// Callers store their callback first, because without a usable animator FinishShow or FinishHide
// runs before this returns.
void LoadingController::PlayState(const char* state) {
    if (selfAnimator && selfAnimator->isActiveAndEnabled() && selfAnimator->runtimeAnimatorController()) {
        selfAnimator->Play(state, -1, 0);
        return;
    }
    // Without an animator the animations end as they start.
    if (std::string_view(state) == "Show") FinishShow();
    if (std::string_view(state) == "Hide") FinishHide();
}

// Sets isShowed, so a LoadScene that follows goes straight to StartLoading.
void LoadingController::ShowImmediatelly() {
    SetText("0%");
    isShowed = true;
    if (content) content->SetActive(true);
    SetRaycastsState(true);
    if (selfAnimator && selfAnimator->runtimeAnimatorController()) selfAnimator->Play("ShowedIdle", -1, 0);
    // The idle state cuts a running show animation short, so its end would never come.
    FinishShow();
}

void LoadingController::Show(std::function<void()> onShown, std::optional<float>) {
    isShowed = true;
    if (content) content->SetActive(true);
    SetRaycastsState(true);
    OnShowed = std::move(onShown);
    PlayState("Show");
}

void LoadingController::Hide(std::function<void()> onHidden, std::optional<float>) {
    isShowed = false;
    SetRaycastsState(false);
    OnHided = std::move(onHidden);
    PlayState("Hide");
}

void LoadingController::FinishShow() {
    // The callback is taken out before it is called, so it runs once and may itself call Show with
    // a new one.
    if (auto callback = std::exchange(OnShowed, nullptr)) callback();
}

void LoadingController::FinishHide() {
    if (content) content->SetActive(false);
    SetRaycastsState(false);
    if (auto callback = std::exchange(OnHided, nullptr)) callback();
}

void LoadingController::LoadScene(LevelInfo* levelInfo, std::optional<LoadingAdsOptions> adsOptions) {
    if (!levelInfo) {
        platform::Log::Error("LoadingController.LoadScene: no level to load");
        return;
    }
    if (isLoading_) {
        platform::Log::Info("LoadingController.LoadScene: {0} waits for the running load", levelInfo->Name());
        // There is one slot: if B and then C are requested while A loads, C replaces B and follows
        // A.
        pending_ = PendingLoad{levelInfo, adsOptions};
        return;
    }
    isLoading_ = true;
    SetText("0%");
    // Absent options mean that ads are allowed.
    bool withAds = !adsOptions || adsOptions->WithAds;
    if (isShowed) {
        StartLoading(levelInfo, withAds);
        return;
    }
    platform::Ref<LevelInfo> level = levelInfo;
    Show([this, level, withAds] { StartLoading(level.Get(), withAds); });
}

void LoadingController::StartLoading(LevelInfo* levelInfo, bool withAds) {
    float delay = 0;
    ILoadingInterstitial* interstitial = Game::LoadingInterstitial();
    // An ad that was shown lengthens the first wait in LoadingRoutine from 0.1 to 1.1 seconds.
    if (withAds && interstitial && interstitial->TryShowLevelCompleted()) delay = 1;
    StartRoutine(LoadingRoutine(levelInfo, delay));
}

platform::Routine LoadingController::LoadingRoutine(LevelInfo* levelInfo, float delay) {
    co_await platform::RealSeconds{delay + 0.1};
    // Raised before the scene name is read and before the load begins.
    ActionExtensions::SafeInvoke(OnBeforeSceleLoad, levelInfo);
    std::string sceneName = levelInfo->SceneName();
    auto operation = platform::Engine::Current().Scenes().LoadSceneAsync(sceneName);
    while (!operation->isDone()) {
        SetProgress(operation->progress());
        co_await platform::NextFrame{};
    }
    // A failed load raises no OnSceleLoaded but must still reach EndLoading; otherwise isLoading_
    // would stay set and later loads would wait for ever.
    if (operation->failed()) {
        platform::Log::Error("LoadingController: the scene \"{0}\" of {1} did not load", sceneName, levelInfo->Name());
        Hide(nullptr);
        EndLoading();
        co_return;
    }
    SetText("100%");
    // Subscribers run while the screen still covers the new scene.
    ActionExtensions::SafeInvoke(OnSceleLoaded, levelInfo);
    co_await platform::RealSeconds{0.1};
    // Comes before EndLoading, so a waiting load finds isShowed false and shows the screen again.
    Hide(nullptr);
    if (Tovik::isInitialized()) Tovik::showBanner();
    EndLoading();
}

void LoadingController::EndLoading() {
    // Cleared first, since LoadScene would otherwise put the request back into the slot.
    isLoading_ = false;
    if (auto next = std::exchange(pending_, std::nullopt)) LoadScene(next->level, next->options);
}

// A restart is refused, not queued, while a load runs. It raises no level events and offers no ad,
// but it holds isLoading_, so a LoadScene made meanwhile waits until it ends.
void LoadingController::RestartScene() {
    if (isLoading_) {
        platform::Log::Error("LoadingController.RestartScene: a load is running, the restart is not done");
        return;
    }
    isLoading_ = true;
    Show([this] { StartRoutine(RestartRoutine()); });
}

platform::Routine LoadingController::RestartRoutine() {
    co_await platform::RealSeconds{0.3};
    auto operation = platform::Engine::Current().Scenes().ReloadActiveScene();
    while (!operation->isDone()) {
        SetProgress(operation->progress());
        co_await platform::NextFrame{};
    }
    SetText("100%");
    co_await platform::RealSeconds{0.3};
    Hide(nullptr);
    EndLoading();
}
