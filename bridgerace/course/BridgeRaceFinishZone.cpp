/*
 * Ends the race and stages its finish. The first racer to enter during play is stored as victor
 * and the game state is set to Finished; the state listener, not the trigger, then starts the
 * routine that places the racers, empties the backpacks, shows the panel and completes the level.
 * The victor fields must therefore be written before the state changes.
 */
#include "bridgerace/course/BridgeRaceFinishZone.h"

#include "bridgerace/InGameControllerBridge.h"
#include "bridgerace/characters/BridgeCharacterAnimatorController.h"
#include "bridgerace/panels/BridgeRaceFinishPanel.h"
#include "bridgerace/panels/BridgeRaceUIController.h"
#include "economy/backpack/BackPackController.h"
#include "frame/Game.h"
#include "frame/levels/LevelsController.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/physics/CharacterController.h"
#include "player/units/PlayerMovement.h"
#include "player/units/UserUnit.h"
#include "ui/FadeUI.h"
#include "ui/panels/finish/BaseRewardedFinishPanel.h"

#include <algorithm>

BLOCKYARD_REGISTER(BridgeRaceFinishZone);

void BridgeRaceFinishZone::Awake() {
    InGameContext::Enter<BridgeRaceFinishZone>(this);
    // An empty pedestal list or an unset first entry both fall back to the zone's own transform.
    destinationTransform =
        !victoryPedestals.empty() && victoryPedestals.front() ? victoryPedestals.front().Get() : transform();
    inGameController = InGameContext::Find<InGameControllerBase, InGameControllerBridge>();
    if (inGameController)
        stateChanged_ =
            inGameController->OnChangeInGameState.Subscribe([this](::GameState s) { OnChangeInGameState(s); });
}

void BridgeRaceFinishZone::OnTriggerEnter(platform::Collider* other) {
    // The state test lets one racer win: after the first entry the state is no longer InGame, so
    // later arrivals change nothing.
    if (!inGameController || inGameController->GameState() != ::GameState::InGame || !other) return;
    auto* body = other->gameObject()->GetComponent<platform::CharacterController>();
    if (!body) return;
    victoriousController = body;
    isPlayerWin = other->gameObject()->GetComponent<UserUnit>() != nullptr;
    inGameController->SetInGameState(::GameState::Finished);
}

void BridgeRaceFinishZone::OnChangeInGameState(::GameState state) {
    // Finished may also be set from elsewhere; then no victor is stored and isPlayerWin keeps its
    // default of true.
    if (state == ::GameState::Finished && isActiveAndEnabled()) StartRoutine(WaitAndMakeFinish());
}

// Places count from zero, so 0 is the winner's pedestal. A missing racer or pedestal makes the
// call do nothing.
void BridgeRaceFinishZone::PlaceToPedestal(platform::CharacterController* characterController,
                                           platform::Transform* pedestal, int place) {
    if (!characterController || !pedestal) return;
    characterController->SetEnabled(false);
    if (auto* movement = characterController->GetComponent<PlayerMovement>()) {
        movement->SetInputDirection(platform::Vector3(0));  // it stands still on its pedestal
        movement->DisableMovement.SetValue(true, pedestal);
        movement->DisableUpdates.SetValue(true, pedestal);  // no more moves of a controller that is off
    }
    characterController->transform()->SetPositionAndRotation(pedestal->position(), pedestal->rotation());
    if (auto* animator = characterController->GetComponent<BridgeCharacterAnimatorController>())
        animator->PlayFinish(place);
}

// The fade and the UI are held as Refs because they are used again after waits, during which they
// may go away.
platform::Routine BridgeRaceFinishZone::WaitAndMakeFinish() {
    platform::Ref<FadeUI> fade = Game::FadeUI();
    if (fade) fade->Show(nullptr, 0.1f, 0.5f, true);
    co_await platform::NextFrame{};
    co_await platform::EndOfFrame{};
    platform::Ref<BridgeRaceUIController> ui = InGameContext::Find<GameUIController, BridgeRaceUIController>();
    co_await platform::RealSeconds{0.7};
    if (fade) fade->Hide(nullptr, 0.1f, 0.5f);
    if (finishCamera) finishCamera->SetActive(true);
    // From here to the last placement raw pointers are used, which holds only while no co_await
    // comes between.
    platform::CharacterController* victor = victoriousController.Get();
    // With no stored victor the player is put on the first pedestal, in line with the default of
    // isPlayerWin.
    if (!victor)
        if (auto* player = InGameContext::Find<UserUnit>())
            victor = player->GetComponent<platform::CharacterController>();
    if (!victoryPedestals.empty()) PlaceToPedestal(victor, victoryPedestals.front().Get(), 0);
    std::vector<platform::CharacterController*> racers;
    // Backpacks are emptied for all bodies found, the victor's included; the rest queue in the
    // order the scene returns them, not by distance run.
    for (auto* body : platform::Scene::FindObjectsOfType<platform::CharacterController>()) {
        if (auto* backpack = body->GetComponent<BackPackController>()) backpack->DestroyAll();
        if (body != victor) racers.push_back(body);
    }
    // Stays -1 when a bot wins and the player gets no pedestal.
    int playerPlace = isPlayerWin ? 0 : -1;
    // When a bot wins, place 1 is kept for the player. With three pedestals and bot B, the player
    // and bot C left over, the player takes place 1, B takes place 2 and C stays where it is.
    for (int place = 1; place < static_cast<int>(victoryPedestals.size()) && !racers.empty(); ++place) {
        auto next = racers.begin();
        if (place == 1 && !isPlayerWin) {
            next = std::find_if(racers.begin(), racers.end(), [](platform::CharacterController* body) {
                return body->GetComponent<UserUnit>() != nullptr;
            });
            if (next == racers.end()) continue;  // no player left to stand second: nobody takes that place
            playerPlace = place;
        }
        PlaceToPedestal(*next, victoryPedestals[place].Get(), place);
        racers.erase(next);
    }
    co_await platform::Seconds{1.5};
    // The reward, the reward track's step and the next level are stored in one write: a kill in between would
    // lose the reward or pay it twice.
    platform::Prefs::Batch commit;
    // The batch above lives until the routine returns, so SetReward and CompleteCurrent both fall
    // inside it; a wait added between them would stretch it over frames.
    if (ui && ui->finishPanel) {
        // The two casts are independent: a panel may show the place, pay a reward, do both or
        // neither.
        if (auto* racePanel = dynamic_cast<BridgeRaceFinishPanel*>(ui->finishPanel.Get()))
            racePanel->ShowPlace(playerPlace);
        ui->finishPanel->Show();
        if (auto* rewarded = dynamic_cast<BaseRewardedFinishPanel*>(ui->finishPanel.Get())) rewarded->SetReward();
    }
    if (::LevelsController* levels = Game::LevelsController()) levels->CompleteCurrent();
}

void BridgeRaceFinishZone::OnDestroy() {
    InGameContext::Leave<BridgeRaceFinishZone>(this);
}
