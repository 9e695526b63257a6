#pragma once
#include "ui/panels/finish/BaseRewardedFinishPanel.h"

// The bridge race's level-end panel: the shared flow as it is, its reward taken from the reward track by
// SetReward; 150 is paid when the track's active entry pays nothing.
class BridgeRaceFinishPanel : public BaseRewardedFinishPanel {
public:
    BridgeRaceFinishPanel() { moneyCountOnVictory = 150; }
};
