/*
 * Keeps the map button off the HUD unless the levels controller says the map is shown, and
 * otherwise starts two routines at enabling: one lights the alert mark, the other blinks the hint
 * finger. Both take their waiting time from the income store through SecondsToAlert. Awake has to
 * decide first, because OnEnable starts nothing until present_ is set. Apart from these timers, an
 * event of the insufficient-funds panel, subscribed to in Start, can call up the finger at once.
 */
#include "worldmap/MapButton.h"

#include "frame/Game.h"
#include "frame/helpers/DateTime.h"
#include "frame/levels/LevelsController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "ui/panels/GameUIController.h"
#include "ui/panels/money/InsufficientFundsPanel.h"
#include "worldmap/MapBiomIncomeData.h"

#include <optional>

BLOCKYARD_REGISTER(MapButton);
BLOCKYARD_REGISTER_METHOD(MapButton, LoadWorldMap);
BLOCKYARD_REGISTER_METHOD(MapButton, ShowFinger);

namespace {
// Seconds from now until the store's next alert; more than the longest wait without a store.
double SecondsToAlert(std::optional<float> factor) {
    MapBiomIncomeData* store = Game::MapBiomIncomeData();
    return store ? store->SecondsToNextAlert(factor) : MapBiomIncomeData::ALERT_LONGEST_WAIT + 1;
}
}  // namespace

void MapButton::Awake() {
    LevelsController* levels = Game::LevelsController();
    if (!levels || !levels->ShowsMapBefore()) {
        gameObject()->SetActive(false);
        return;
    }
    present_ = true;
    if (alertObject) alertObject->SetActive(false);
}

void MapButton::Start() {
    if (GameUIController* ui = GameUIController::Instance())
        if (auto* funds = dynamic_cast<InsufficientFundsPanel*>(ui->InsufficientFundsPanel()))
            asked_ = funds->OnMapButtonAsked.Subscribe([this] { ShowFinger(); });
}

void MapButton::OnEnable() {
    if (!present_) return;
    StartRoutine(AlertRoutine());
    StartRoutine(FingerRoutine());
}

void MapButton::LoadWorldMap() {
    if (tutorialFinger) tutorialFinger->SetActive(false);
    if (LevelsController* levels = Game::LevelsController()) levels->LoadMapMeta();
}

void MapButton::ShowFinger() {
    if (!tutorialFinger || !isActiveAndEnabled()) return;
    // A hide timer still running from an earlier request would cut this one short: with fingerTime
    // 2, a second request after 1.5 s would get only 0.5 s.
    StopRoutine(fingerHideRoutine);
    tutorialFinger->SetActive(true);
    fingerHideRoutine = StartRoutine(HideFingerLater());
}

platform::Routine MapButton::HideFingerLater() {
    co_await platform::Seconds{fingerTime};
    if (tutorialFinger) tutorialFinger->SetActive(false);
}

platform::Routine MapButton::AlertRoutine() {
    if (!alertObject) co_return;
    // No factor is passed here, which leaves the threshold to the store, while FingerRoutine asks
    // with 1.
    double wait = SecondsToAlert(std::nullopt);
    if (wait > MapBiomIncomeData::ALERT_LONGEST_WAIT) co_return;
    if (wait > 0) co_await platform::RealSeconds{wait};
    if (alertObject) alertObject->SetActive(true);
}

platform::Routine MapButton::FingerRoutine() {
    if (!tutorialFinger) co_return;
    double wait = SecondsToAlert(1.0f);
    if (wait > MapBiomIncomeData::ALERT_LONGEST_WAIT) co_return;
    if (wait > 0) co_await platform::RealSeconds{wait};
    // With the defaults the finger shows for 2 s and rests for 60 s. The reference is tested again
    // after each wait, since the object may be gone by then.
    while (true) {
        if (tutorialFinger) tutorialFinger->SetActive(true);
        co_await platform::Seconds{fingerTime};
        if (tutorialFinger) tutorialFinger->SetActive(false);
        co_await platform::Seconds{FINGER_PAUSE};
    }
}
