/*
 * Runs the steps of a kill's payment independently: a missing UI, money controller or sound
 * receiver skips its own step and leaves the others working.
 */
#include "creatures/KillReward.h"

#include "frame/Game.h"
#include "frame/money/PlayerMoneyController.h"
#include "ui/panels/GameUIController.h"
#include "ui/panels/money/MoneyInfoBlock.h"
#include "ui/sound/SoundEventReceiver.h"

void KillReward::Pay(const platform::Vector3& worldPosition, int count, SoundEventConfig* sound) {
    GameUIController* ui = GameUIController::Instance();
    MoneyInfoBlock* counter = ui ? ui->MoneyBlock() : nullptr;
    if (counter) counter->Show();
    if (PlayerMoneyController* money = Game::PlayerMoneyController()) money->AddMoney(count, MONEY_PLACE, true);
    // A count of zero still shows the counter and reaches AddMoney, but spawns no coins and no
    // label.
    if (counter && count > 0) {
        counter->SpawnMoneyAtWorld(worldPosition, count, 1);
        counter->SpawnFlyingMoneyAtWorld(worldPosition, count);
    }
    if (SoundEventReceiver* receiver = Game::GlobalSoundEventReceiver()) receiver->Play(sound);
}
