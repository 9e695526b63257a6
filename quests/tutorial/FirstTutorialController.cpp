/*
 * Plays the guidance as routines that hold and release the quest chain around their waits. Start
 * launches Intro, while Update watches for the first steering so that Intro can leave out the drag
 * hint. A completed quest may start MainBuildingTour, which hands over to the arrow panel; that
 * panel's hide callback starts EndTour, which undoes the tour's holds. OnDestroy undoes them too
 * if the object goes away in between.
 */
#include "quests/tutorial/FirstTutorialController.h"

#include "frame/Game.h"
#include "frame/remote/ABController.h"
#include "frame/states/InGameContext.h"
#include "frame/states/InGameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "player/units/PlayerMovement.h"
#include "player/units/UserUnit.h"
#include "quests/QuestsController.h"
#include "quests/hud/DestinationArrow.h"
#include "quests/hud/QuestsPanel.h"
#include "ui/panels/GameUIController.h"
#include "ui/panels/ads/AdsItemPanel.h"
#include "ui/panels/base/UiContainer.h"
#include "ui/panels/hints/TutorialArrowBlock.h"

BLOCKYARD_REGISTER(FirstTutorialController);

namespace {

// The container's quest HUD; without a container, the level's.
QuestsPanel* PanelOf(UiContainer* container) {
    if (container) return dynamic_cast<QuestsPanel*>(container->QuestsPanel.Get());
    return dynamic_cast<QuestsPanel*>(InGameContext::Find<IQuestsPanel>());
}

TutorialArrowBlock* ArrowBlock() {
    auto* ui = GameUIController::Instance();
    return ui ? dynamic_cast<TutorialArrowBlock*>(ui->TutorialArrowBlock()) : nullptr;
}

}  // namespace

void FirstTutorialController::Start() {
    GameUIController* ui = InGameContext::Find<GameUIController>();
    uiContainer = ui ? ui->GetComponent<UiContainer>() : nullptr;
    questsController = InGameContext::Find<QuestsController>();
    // The subscription is kept in a member because the callback uses this object.
    if (questsController)
        questCompleted = questsController->OnQuestCompleted.Subscribe([this](BaseQuest*) { OnQuestCompleted(); });
    inGameController = InGameContext::Find<InGameControllerBase, InGameController>();
    StartRoutine(Intro());
}

void FirstTutorialController::OnDestroy() {
    // The callback captures this object, so it must not outlive it in the panel.
    if (auto* block = ArrowBlock()) block->OnStartHide = nullptr;
    HoldScreen(false);
    // A guidance that goes away mid-way does not leave the chain waiting.
    if (holdsChain) HoldChain(false);
}

void FirstTutorialController::HoldChain(bool hold) {
    // Noted even without a quests controller; OnDestroy reads it to know whether a hold is still
    // open.
    holdsChain = hold;
    if (questsController) questsController->SetAutomaticGoToNextQuest(!hold);
}

platform::Routine FirstTutorialController::Intro() {
    if (destinationArrow) destinationArrow->ForcefullyHide();
    // Held before the first wait, so the chain can't move on while the game is still getting to
    // play.
    HoldChain(true);
    co_await platform::Until{[this] { return inGameController && inGameController->GameState() == GameState::InGame; }};
    // Looked up only once play has begun; until then Update has no movement to read and returns
    // early.
    if (auto* user = InGameContext::Find<UserUnit>()) movement = user->PlayerMovement();
    // Steering counts from here, which leaves the player 0.2 + 1.22 + 2.0 = 3.42 seconds of waits
    // to make the drag hint needless.
    listenDragTutorial = true;
    co_await platform::Seconds{0.2f};
    if (auto* panel = PanelOf(uiContainer.Get())) panel->RecreateShowMeHow(false);
    HoldChain(false);
    co_await platform::Seconds{1.22f};
    if (destinationArrow) destinationArrow->Show(true);
    co_await platform::Seconds{2.0f};
    if (skipDragTutorial) co_return;
    if (auto* ui = GameUIController::Instance())
        if (auto* drag = ui->DragTutorial()) drag->Show();
}

void FirstTutorialController::Update() {
    if (!listenDragTutorial || !movement || !movement->HasInput()) return;
    // The first input settles the matter, so later frames return at once.
    listenDragTutorial = false;
    skipDragTutorial = true;
}

void FirstTutorialController::OnQuestCompleted() {
    if (!showMainBuildingInfo || isTutorShowed || !questsController) return;
    auto* ab = Game::AbController();
    // Without the remote settings the tour follows quest 0 of chain 0.
    const int tourIndex = ab ? ab->RemoteData().shipTutorIndex : 0;
    if (questsController->CurrentChainId() != 0 || questsController->CurrentQuestId() != tourIndex) return;
    // Set before the routine starts, so another completed quest can't start a second tour during
    // its waits.
    isTutorShowed = true;
    // Held at once and not after the routine's first wait, or the chain could go on during those
    // two seconds.
    HoldChain(true);
    StartRoutine(MainBuildingTour());
}

void FirstTutorialController::HoldScreen(bool hold) {
    if (auto* ui = GameUIController::Instance()) ui->HoldScreen(hold, this);
}

platform::Routine FirstTutorialController::MainBuildingTour() {
    co_await platform::Seconds{2.0f};
    // One window at a time: an offer's popup still open is answered first, and none opens during the tour.
    co_await platform::Until{[] {
        auto* ui = GameUIController::Instance();
        AdsItemPanel* popup = ui ? ui->AdsPanel() : nullptr;
        return !popup || !popup->IsActive();
    }};
    HoldScreen(true);
    if (mainBuildingCamera) mainBuildingCamera->SetActive(true);
    co_await platform::Seconds{1.0f};
    if (auto* block = ArrowBlock()) {
        // Set before the panel is shown, so that its hide can't come before there is someone to
        // hear it.
        block->OnStartHide = [this] { OnTutorialArrowStartHide(); };
        block->Show();
    } else {
        // Without the panel the tour has nothing to wait for.
        OnTutorialArrowStartHide();
    }
}

void FirstTutorialController::OnTutorialArrowStartHide() {
    // Cleared first, so hiding the panel again later does not start EndTour a second time.
    if (auto* block = ArrowBlock()) block->OnStartHide = nullptr;
    StartRoutine(EndTour());
}

platform::Routine FirstTutorialController::EndTour() {
    co_await platform::RealSeconds{0.3f};
    // The camera goes off a second before the chain and the screen are released, so both stay held
    // in the meantime.
    if (mainBuildingCamera) mainBuildingCamera->SetActive(false);
    co_await platform::RealSeconds{1.0f};
    HoldChain(false);
    HoldScreen(false);
}
