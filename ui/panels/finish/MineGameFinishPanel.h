#pragma once
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "platform/ui/Graphic.h"
#include "ui/panels/base/PanelHider.h"
#include "ui/panels/finish/BaseRewardedFinishPanel.h"

#include <vector>

class SoundEventConfig;
class VibrationEventConfig;

// The level-end panel of building levels: the level's completion reward (remote math may override it), the
// finished level's number, HUD parts hidden while it is up, and the completion of the level.
class MineGameFinishPanel : public BaseRewardedFinishPanel {
public:
    platform::Template* victoryVisualObject = nullptr;
    std::vector<platform::Ref<PanelHider>> hideOnShow;
    platform::Ref<platform::Text> levelText;
    SoundEventConfig* moneySoundConfig = nullptr;
    VibrationEventConfig* moneyVibroConfig = nullptr;

    template <class V>
    void Fields(V& v) {
        BaseRewardedFinishPanel::Fields(v);
        v("victoryVisualObject", victoryVisualObject);
        v("hideOnShow", hideOnShow);
        v("levelText", levelText);
        v("moneySoundConfig", moneySoundConfig);
        v("moneyVibroConfig", moneyVibroConfig);
    }

    // Arms the multiply button, writes the level number, hides the HUD parts, pays and completes the level.
    void Activate() override;
    void SetReward() override;
    // The HUD counter is told to swallow the coming change only when the extra is actually paid.
    void OnRewardShowed(bool state) override;

    void WaitAndSpawnMoney();
    void PlayMoneySounds();
};
