/*
 * Takes a level from preparation to play and from play to its end by calling the level
 * controller's SetInGameState. Start hands over to the intro if there is one, whose callback leads
 * to StartGame; otherwise it calls StartGame directly. Initialize has to come before that, since
 * StartGame does nothing without a controller. During play, Update asks the main construction each
 * frame whether it is full.
 */
#include "frame/states/DefaultGameStateController.h"

#include "frame/states/IMainConstruction.h"
#include "frame/states/IStartIntro.h"
#include "frame/states/InGameContext.h"
#include "frame/states/InGameController.h"
#include "platform/core/Registration.h"
#include "platform/input/Input.h"

BLOCKYARD_REGISTER(DefaultGameStateController);

void DefaultGameStateController::Initialize(InGameControllerBase* controller) {
    inGameController = controller;
    // Null when the controller is not of the building kind; Update then never finishes the level.
    mainGameInGameController = dynamic_cast<InGameController*>(controller);
}

void DefaultGameStateController::Release() {
    inGameController = nullptr;
    mainGameInGameController = nullptr;
}

void DefaultGameStateController::Start() {
    // Asked for here: when the level's controller adds this one, the scene's other objects are not awake yet.
    startIntroController = InGameContext::Find<IStartIntro>();
    if (startIntroController) {
        // The intro may call back after this component is gone, so the callback holds a handle it
        // can test.
        startIntroController->StartIntro([ref = platform::Ref<DefaultGameStateController>(this)] {
            if (ref) ref->StartGame();
        });
        return;
    }
    StartGame();
}

void DefaultGameStateController::StartGame() {
    if (!inGameController) return;
    if (inGameController->PlayStartsAtFirstTouch()) {
        StartRoutine(WaitFirstTouch());
        return;
    }
    inGameController->SetInGameState(GameState::InGame);
}

platform::Routine DefaultGameStateController::WaitFirstTouch() {
    // A pointer already held ends the wait without a frame passing.
    while (!platform::Input::IsPrimaryPointerHeld())
        co_await platform::NextFrame{};
    // Release may have cleared the controller during the wait.
    if (inGameController) inGameController->SetInGameState(GameState::InGame);
}

void DefaultGameStateController::Update() {
    // A pattern filled in another state, such as CutScene, counts once the state is InGame.
    if (!inGameController || inGameController->GameState() != GameState::InGame || !mainGameInGameController) return;
    IMainConstruction* main = mainGameInGameController->MainConstruction();
    if (main && main->IsPatternFilled()) inGameController->SetInGameState(GameState::Finished);
}
