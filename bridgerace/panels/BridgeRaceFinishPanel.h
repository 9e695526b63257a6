#pragma once
#include "platform/core/Object.h"
#include "ui/panels/finish/BaseRewardedFinishPanel.h"

#include <string>
#include <vector>

namespace platform {
class Text;
}

// The bridge race's level-end panel: the shared flow as it is, its reward taken from the reward track by
// SetReward; 150 is paid when the track's active entry pays nothing. It also says where the player finished.
class BridgeRaceFinishPanel : public BaseRewardedFinishPanel {
public:
    BridgeRaceFinishPanel() { moneyCountOnVictory = 150; }

    std::vector<std::string> placeTexts;  // one line per place, the winner's first
    platform::Ref<platform::Text> placeText;

    template <class V>
    void Fields(V& v) {
        BaseRewardedFinishPanel::Fields(v);
        v("placeTexts", placeTexts);
        v("placeText", placeText);
    }

    // The line of the player's place (0 for the winner); none for a player left off the pedestals.
    void ShowPlace(int place);
};
