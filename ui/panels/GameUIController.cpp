/*
 * Ties a level's panels to the state of play. Awake publishes this object as the current interface
 * and closes the panels that must not be open at the start; Start subscribes to the level's state
 * and finish events; OnDestroy withdraws it again. Other code reaches it through Instance, and
 * asks AbleShowAdsOfferPopup before putting an offer on screen.
 */
#include "ui/panels/GameUIController.h"

#include "frame/Game.h"
#include "frame/GameConfig.h"
#include "frame/states/FinishingController.h"
#include "frame/states/InGameContext.h"
#include "frame/states/InGameController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/RunState.h"
#include "platform/core/Scene.h"
#include "ui/GameUiConfig.h"
#include "ui/panels/base/UiContainer.h"
#include "ui/panels/money/MoneyInfoBlock.h"

BLOCKYARD_REGISTER(GameUIController);

// Returns a reference to the pointer kept in the run state, so Awake and OnDestroy can assign
// through it.
GameUIController*& GameUIController::CurrentSlot() {
    return platform::RunState::Get<GameUIController*>();
}

GameUIController* GameUIController::Instance() {
    return CurrentSlot();
}

using namespace platform;

namespace {

void Close(const Ref<BasePanel>& panel) {
    if (panel) panel->Deactivate();
}

// Looks at the object's own active flag; a missing panel counts as closed.
bool ObjectActive(const Ref<BasePanel>& panel) {
    return panel && panel->gameObject()->activeSelf();
}

}  // namespace

void GameUIController::Awake() {
    InGameContext::Enter<GameUIController>(this);
    CurrentSlot() = this;
    uiContainer = GetComponent<::UiContainer>();
    const ::GameConfig* config = Game::GameConfig();
    // Without a configuration the factory is still built, with an empty list of bars.
    healthBarFactory = std::make_unique<HealthBarFactory>(
        config && config->GameUiConfig ? config->GameUiConfig->healthBars : std::vector<HealthBarMapElement>{});
    Close(upgradePanelComponent);
    Close(finishPanel);
    Close(insufficientFundsPanel);
    Close(tutorialArrowBlock);
    Close(dragTutorialBlock);
    if (adsNotReadyAnimator) adsNotReadyAnimator->gameObject()->SetActive(false);
    Close(inventoryPanel);
    Close(blacksmithPanel);
    Close(rewardItemPopupPanel);
}

void GameUIController::Start() {
    auto* controller = InGameContext::Find<InGameControllerBase>();
    if (!controller) {
        Log::Warning("GameUIController: no InGameControllerBase in the scene");
        return;
    }
    gameStateChanged_ = controller->OnChangeInGameState.Subscribe([this](::GameState s) { OnChangeInGameState(s); });
    // The finishing controller is reached only through InGameController; with another kind of
    // controller the panel still follows the state but gets no finish event.
    auto* level = dynamic_cast<InGameController*>(controller);
    if (::FinishingController* finishing = level ? level->FinishingController() : nullptr)
        finishBoardDue_ = finishing->OnBoardDue.Subscribe([this] {
            // Only the current interface reacts, so one that has been replaced does not open its
            // finish panel.
            if (CurrentSlot() == this && finishPanel) finishPanel->Show();
        });
    // The current state is applied once by hand, since a change made before the subscription would
    // otherwise be missed.
    OnChangeInGameState(controller->GameState());
}

void GameUIController::OnDestroy() {
    InGameContext::Leave<GameUIController>(this);
    // If another instance has already taken the slot, its pointer must survive this one's
    // destruction.
    if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

void GameUIController::OnChangeInGameState(::GameState state) {
    if (state != ::GameState::Finished && state != ::GameState::CutScene) return;
    // The finish and a cut-scene take the screen: an offer's popup still open is declined.
    if (AdsItemPanel* popup = adsPanel.Get(); popup && popup->IsActive()) popup->OnPressNoThanks();
    if (state == ::GameState::Finished && uiContainer && uiContainer->QuestsPanel) uiContainer->QuestsPanel->Hide();
}

void GameUIController::ShowUpgradesPanel() {
    if (upgradePanelComponent) upgradePanelComponent->Show();
}

UnitHealthBar* GameUIController::SpawnHealthPanel(IHealthBarSource* unitHealth) {
    // The factory exists only from Awake on; before that the result is null.
    return healthBarFactory ? healthBarFactory->SpawnHealthPanel(unitHealth) : nullptr;
}

void GameUIController::ShowAdsNotReadyHint() {
    platform::Animator* hint = CurrentSlot() ? CurrentSlot()->AdsNotReadyAnimator() : nullptr;
    if (!hint) return;
    // Awake switched the hint's object off, so it is activated before its animation is played.
    hint->gameObject()->SetActive(true);
    hint->Play("Show", -1, 0);
}

bool GameUIController::AbleShowAdsOfferPopup() const {
    if (ObjectActive(blacksmithPanel) || ObjectActive(inventoryPanel) || ObjectActive(upgradePanelComponent) ||
        ObjectActive(rewardItemPopupPanel) || ObjectActive(insufficientFundsPanel))
        return false;
    if ((adsPanel && adsPanel->IsActive()) || ObjectActive(tutorialArrowBlock) || ObjectActive(finishPanel) ||
        screenHolds.Value())
        return false;
    // Outside play (its start, its finish, a cut-scene) the screen is the level's.
    auto* level = InGameContext::Find<InGameControllerBase>();
    // A scene without a level controller does not block offers; with one, only the InGame state
    // allows them.
    return !level || level->GameState() == ::GameState::InGame;
}
