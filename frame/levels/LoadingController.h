#pragma once
#include "frame/levels/LoadingAdsOptions.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {
class Animator;
class CanvasGroup;
class Text;
}  // namespace platform
class LevelInfo;

// The full-screen loading screen, the only way scenes change after start-up. Made once from the template
// "LoadingUI" and kept across scene loads. Its animation states "Show" and "Hide" end with the animation events
// FinishShow and FinishHide; without an animator they end at once.
class LoadingController : public platform::Component {
public:
    static constexpr const char* RESOURCES_LOAD_PATH = "LoadingUI";

    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::Animator> selfAnimator;
    platform::Ref<platform::GameObject> content;
    platform::Ref<platform::Text> percentText;
    platform::Ref<platform::Text> loadingText;

    template <class V>
    void Fields(V& v) {
        v("canvasGroup", canvasGroup);
        v("selfAnimator", selfAnimator);
        v("content", content);
        v("percentText", percentText);
        v("loadingText", loadingText);
    }

    static LoadingController* Generate();

    void Awake() override;
    void Start() override;

    // Loads a level behind the screen. A request while a load runs waits until it has ended (the latest one
    // replaces an earlier waiting one).
    void LoadScene(LevelInfo* levelInfo, std::optional<LoadingAdsOptions> adsOptions = std::nullopt);
    // Reloads the active scene behind the screen.
    void RestartScene();
    void ShowImmediatelly();
    void Show(std::function<void()> onShown, std::optional<float> newShowTime = std::nullopt);
    void Hide(std::function<void()> onHidden, std::optional<float> newHideTime = std::nullopt);
    void FinishShow();
    void FinishHide();
    void SetRaycastsState(bool state);

    bool IsShowed() const { return isShowed; }
    bool IsLoading() const { return isLoading_; }
    std::string PercentText() const;

    platform::Event<LevelInfo*> OnBeforeSceleLoad;
    platform::Event<LevelInfo*> OnSceleLoaded;

private:
    void SetText(const std::string& text);
    void SetProgress(float progress);
    void PlayState(const char* state);
    void StartLoading(LevelInfo* levelInfo, bool withAds);
    platform::Routine LoadingRoutine(LevelInfo* levelInfo, float delay);
    platform::Routine RestartRoutine();

    std::function<void()> OnShowed;
    std::function<void()> OnHided;
    bool isShowed = false;
    bool isLoading_ = false;
    struct PendingLoad {
        LevelInfo* level;
        std::optional<LoadingAdsOptions> options;
    };
    std::optional<PendingLoad> pending_;
    void EndLoading();
    std::string percent_;
};
