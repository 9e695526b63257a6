/*
 * Keeps an alert mark dark until a timed wait runs out; enabling the button starts the wait, and a
 * money change while it is active starts it over.
 */
#include "worldmap/UiMapIncomeButton.h"

#include "frame/Game.h"
#include "frame/money/PlayerMoneyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "worldmap/MapBiomIncomeData.h"

BLOCKYARD_REGISTER(UiMapIncomeButton);

void UiMapIncomeButton::Awake() {
    if (alertObject) alertObject->SetActive(false);
    if (PlayerMoneyController* money = Game::PlayerMoneyController())
        moneyChanged_ = money->OnMoneyChanged.Subscribe([this](int) { Restart(); });
}

void UiMapIncomeButton::OnEnable() {
    StartRoutine(AlertRoutine());
}

void UiMapIncomeButton::Restart() {
    if (!isActiveAndEnabled()) return;
    // Without this the old wait would go on and light the mark by an outdated time.
    StopAllRoutines();
    StartRoutine(AlertRoutine());
}

platform::Routine UiMapIncomeButton::AlertRoutine() {
    if (!alertObject) co_return;
    alertObject->SetActive(false);
    co_await platform::NextFrame{};
    MapBiomIncomeData* store = Game::MapBiomIncomeData();
    if (!store) co_return;
    double wait = store->SecondsToNextAlert();
    // Beyond the limit nothing is scheduled, and the mark stays dark until the next enable or
    // money change; a wait of zero or less lights it at once.
    if (wait > MapBiomIncomeData::ALERT_LONGEST_WAIT) co_return;
    if (wait > 0) co_await platform::RealSeconds{wait};
    if (alertObject) alertObject->SetActive(true);
}
