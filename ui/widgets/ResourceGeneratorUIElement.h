#pragma once
#include "progression/RewardedController.h"
#include "ui/widgets/TicketsUIElementBase.h"

class IResourceGenerator;
class LandscapeZoneConfig;
namespace platform {
class Image;
class Text;
}  // namespace platform

// The offer of a batch of things from a generator for a rewarded advertisement: a "+n" face, a timer face while
// the generator cools down and a full face while it cannot take more.
class ResourceGeneratorUIElement : public TicketsUIElementBase {
public:
    using RewardType = RewardedController::RewardType;
    enum class ShowState { ShowPlus = 0, ShowTimer = 1, ShowFull = 2 };
    // Seconds of game time after a reward in which a press is ignored.
    static constexpr float REWARD_COOLDOWN = 1;

    platform::Ref<platform::Image> iconImage;
    platform::Ref<platform::Text> plusText;
    platform::Ref<platform::Text> fullText;
    platform::Ref<platform::Text> timerText;
    platform::Ref<platform::CanvasGroup> plusGroup;
    platform::Ref<platform::CanvasGroup> fullGroup;
    platform::Ref<platform::CanvasGroup> timerGroup;

    template <class V>
    void Fields(V& v) {
        TicketsUIElementBase::Fields(v);
        v("iconImage", iconImage);
        v("plusText", plusText);
        v("fullText", fullText);
        v("timerText", timerText);
        v("plusGroup", plusGroup);
        v("fullGroup", fullGroup);
        v("timerGroup", timerGroup);
    }

    void Initialize(IResourceGenerator* generator, RewardType rewardType, LandscapeZoneConfig* zone);
    void SetTextStatus(bool usePlus, bool useFull, bool useTimer);
    void SetCurrentState(ShowState state);
    void ShowDelay(float seconds);
    void UpdateTimer(float remaining);
    void ProceedAfterTimer();
    // From the full face back to the offer; nothing in the other states.
    void ProceedAbleGetThing();

    void Show() { ShowOffer(myZone); }
    void Hide() { HideOffer(); }
    void HideImmediatelly() { HideOfferImmediately(); }

    void OnPressReward();
    void OnAdsShowed(bool state) override;

    ShowState CurrentState() const { return currentState; }

private:
    IResourceGenerator* resourcesGenerator = nullptr;
    RewardType selfRewardType = RewardType::GenerateResources;
    LandscapeZoneConfig* myZone = nullptr;
    ShowState currentState = ShowState::ShowPlus;
    float nextRewardAllowTime = -100;
};
