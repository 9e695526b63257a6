#pragma once
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/ui/Graphic.h"
#include "ui/panels/ads/AdsMultiplyButton.h"
#include "ui/panels/base/AnimatedPanel.h"
#include "ui/panels/money/MoneyInfoBlock.h"

namespace platform {
class CanvasGroup;
}

// The level-end panel: pays the level reward, offers to multiply it by a rewarded advertisement and, after
// delayToShowProceed real seconds, shows the next-level button. The bridge race uses it as it is, with its
// reward from the reward track.
class BaseRewardedFinishPanel : public AnimatedPanel {
public:
    platform::Ref<platform::Text> moneyCountText;
    platform::Ref<AdsMultiplyButton> adsButton;
    bool adsGetted = false;
    platform::Ref<platform::CanvasGroup> proceedGroup;
    float delayToShowProceed = 2;
    platform::Ref<::MoneyInfoBlock> moneyInfoBlock;
    platform::Ref<platform::Transform> moneySpawnPoint;
    int moneyCountOnVictory = 150;
    // Shows the reward's model from the preview stage.
    platform::Ref<platform::RawImage> previewImage;

    template <class V>
    void Fields(V& v) {
        AnimatedPanel::Fields(v);
        v("moneyCountText", moneyCountText);
        v("adsButton", adsButton);
        v("proceedGroup", proceedGroup);
        v("delayToShowProceed", delayToShowProceed);
        v("moneyInfoBlock", moneyInfoBlock);
        v("moneySpawnPoint", moneySpawnPoint);
        v("moneyCountOnVictory", moneyCountOnVictory);
        v("previewImage", previewImage);
    }

    // Plays the panel in, runs Activate, and hides the next-level button until its delay has passed.
    void Show() override;
    // Arms the multiply button.
    void Activate() override;
    // Pays the active reward of the track and advances it (the bridge race).
    virtual void SetReward();
    // The multiply advertisement's result: on true pays the extra once and shows the next-level button.
    virtual void OnRewardShowed(bool state);

    void MultiplyReward();
    void LoadNextLevel();
    void ShowProceed();
    void UpdateVictoryMoneyCount(int moneyCount);

protected:
    void PayReward(int count, const char* place);
    void AdvanceRewardTrack();
    void SpawnCoins(int count);

private:
    platform::Routine ShowProceedAfterDelay();
    platform::Routine SpawnCoinsAfter(float seconds, int count);
};
