#pragma once
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "progression/RewardedController.h"
#include "ui/panels/ads/AdsProceedButton.h"
#include "ui/panels/base/AnimatedPanel.h"
#include "ui/sound/SoundEventConfig.h"

#include <string>

class AspectConfig;
class CharacterAspectsController;

// The popup that offers a boost for a rewarded advertisement: its title, description, effect line and, for
// boosts that run out, their duration. The boost is granted only when the advertisement was watched to its end.
class AdsItemPanel : public AnimatedPanel {
public:
    using RewardType = RewardedController::RewardType;

    AspectConfig* aspectConfig = nullptr;
    platform::Ref<platform::Text> objectName;
    platform::Ref<platform::Text> objectDescription;
    platform::Ref<platform::Text> objectMultiplyDescription;
    platform::Ref<AdsProceedButton> adsButton;
    platform::Ref<platform::GameObject> timerObject;
    platform::Ref<platform::Text> timerText;
    platform::Ref<CharacterAspectsController> aspectsController;
    RewardType rewardType = RewardType::EnchantedTool;
    SoundEventConfig* appearConfig = nullptr;
    // Shows the boost's model from the preview stage.
    platform::Ref<platform::RawImage> previewImage;

    template <class V>
    void Fields(V& v) {
        AnimatedPanel::Fields(v);
        v("objectName", objectName);
        v("objectDescription", objectDescription);
        v("objectMultiplyDescription", objectMultiplyDescription);
        v("adsButton", adsButton);
        v("timerObject", timerObject);
        v("timerText", timerText);
        v("appearConfig", appearConfig);
        v("previewImage", previewImage);
    }

    platform::Event<> OnTaken;
    platform::Event<> OnStartHide;
    platform::Event<> OnStartShows;

    bool IsActive() const { return isActive; }

    // The whole seconds of duration as minutes when they make whole minutes, else as seconds.
    static std::string DurationText(float duration);

    // Fills the panel for the offer; called just before Show.
    void SetAdsInfo(AspectConfig* config, CharacterAspectsController* controller, RewardType type);
    void Show() override;
    // Without an animator nothing would end the hide, so the panel closes at once.
    void Hide() override;
    void Deactivate() override;
    void OnPressShowAds();
    void OnPressNoThanks();
    // The advertisement's result: the boost, or the owned mount for a riding animal, only when it was earned.
    void OnAdsShowed(bool result);

private:
    static void ShowNotReadyHint();

    bool isActive = false;
};
