/*
 * Runs the end of a building level. Activate arms the base panel, writes the level number and
 * hides HUD parts, then pays and completes the level inside one preferences batch. The payment
 * changes the balance at once, while the coins and their sound and vibration follow a second
 * later. The HUD counter is therefore told beforehand to ignore the change and catches up when the
 * coins spawn.
 */
#include "ui/panels/finish/MineGameFinishPanel.h"

#include "frame/Game.h"
#include "frame/PlayerData.h"
#include "frame/kit/Tovik.h"
#include "frame/levels/LevelInfo.h"
#include "frame/levels/LevelsController.h"
#include "frame/remote/GemsMathController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Prefs.h"
#include "platform/core/Registration.h"
#include "platform/tween/Tweens.h"
#include "ui/haptics/SmartVibroController.h"
#include "ui/haptics/VibrationEventConfig.h"
#include "ui/panels/GameUIController.h"
#include "ui/previews/UnlockableCameraBlock.h"
#include "ui/sound/SoundEventConfig.h"
#include "ui/sound/SoundEventReceiver.h"

#include <string>

BLOCKYARD_REGISTER(MineGameFinishPanel);

using namespace platform;

namespace {

// Must run right before a payment: the flag it sets swallows a single change notification, which
// would otherwise jump the counter to the full amount before the coins fly.
void IgnoreNextHudMoneyChange() {
    GameUIController* ui = GameUIController::Instance();
    if (::MoneyInfoBlock* block = ui ? ui->MoneyBlock() : nullptr) block->IgnoreMoneyChange();
}

}  // namespace

void MineGameFinishPanel::Activate() {
    BaseRewardedFinishPanel::Activate();
    ::LevelsController* levels = Game::LevelsController();
    ::PlayerData* player = Game::PlayerData();
    if (levelText && levels && player) {
        // Adds one to the visual id for display, so id 4 reads as level 5.
        int number = levels->GetVisualLevelId(player->CurrentLevelIndex()) + 1;
        levelText->SetText(Tovik::getLocalizedString("LEVEL_WITH_CURRENT", std::to_string(number)));
    }
    for (auto& hider : hideOnShow)
        if (hider) hider->Hide(this, false);
    // The reward and the next level index are stored in one write: a kill in between would pay the level twice.
    platform::Prefs::Batch commit;
    // Has to come before CompleteCurrent, because SetReward reads the reward from the current
    // level.
    SetReward();
    if (levels) levels->CompleteCurrent();
}

void MineGameFinishPanel::SetReward() {
    ::LevelsController* levels = Game::LevelsController();
    const LevelInfo* level = levels ? levels->Current() : nullptr;
    // Without a current level the authored moneyCountOnVictory is paid.
    if (level) {
        const ::GemsMathController* math = Game::GemsMathController();
        moneyCountOnVictory =
            math ? math->GetLevelReward(level->Name(), level->CompletionReward) : level->CompletionReward;
    }
    UpdateVictoryMoneyCount(moneyCountOnVictory);
    UnlockableCameraBlock::ShowIn(victoryVisualObject, previewImage.Get());
    IgnoreNextHudMoneyChange();
    PayReward(moneyCountOnVictory, "finish");
    AdvanceRewardTrack();
    // A delayed call, not a routine of the panel: showing the next-level button stops those.
    Ref<MineGameFinishPanel> self(this);
    Tweens::DelayedCall(1, [self] {
        // The panel may be gone when the second is over, so the reference is tested first.
        if (self) self->WaitAndSpawnMoney();
    });
}

void MineGameFinishPanel::OnRewardShowed(bool state) {
    // Settled before the base call handles the result. Arming the ignore flag without a payment
    // would swallow some later, unrelated change.
    bool pays = state && !adsGetted;
    if (pays) IgnoreNextHudMoneyChange();
    BaseRewardedFinishPanel::OnRewardShowed(state);
    if (pays) PlayMoneySounds();
}

void MineGameFinishPanel::WaitAndSpawnMoney() {
    SpawnCoins(moneyCountOnVictory);
    PlayMoneySounds();
}

void MineGameFinishPanel::PlayMoneySounds() {
    if (SoundEventReceiver* sounds = Game::UiSoundEventReceiver()) sounds->Play(moneySoundConfig);
    if (::SmartVibroController* vibro = Game::SmartVibroController()) vibro->Play(moneyVibroConfig);
}
