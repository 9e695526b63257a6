#include "frame/states/DefaultGameStateController.h"

#include "bridgerace/InGameControllerBridge.h"
#include "economy/constructions/MainConstructionBuilder.h"
#include "economy/constructions/ThingsPattern.h"
#include "frame/states/InGameController.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "world/cameras/StartIntroController.h"

BLOCKYARD_REGISTER(DefaultGameStateController);

void DefaultGameStateController::Initialize(InGameControllerBase* controller) {
    inGameController = controller;
    mainGameInGameController = dynamic_cast<InGameController*>(controller);
}

void DefaultGameStateController::Release() {
    inGameController = nullptr;
    mainGameInGameController = nullptr;
}

void DefaultGameStateController::Start() {
    // Looked up here: when the level's controller adds this one, the scene's other objects are not awake yet.
    startIntroController = platform::Scene::FindObjectOfType<StartIntroController>();
    if (startIntroController) {
        startIntroController->StartIntro([ref = platform::Ref<DefaultGameStateController>(this)] {
            if (ref) ref->StartGame();
        });
        return;
    }
    StartGame();
}

void DefaultGameStateController::StartGame() {
    if (!inGameController) return;
    if (dynamic_cast<InGameControllerBridge*>(inGameController.Get())) {
        StartRoutine(WaitFirstTouch());
        return;
    }
    inGameController->SetInGameState(GameState::InGame);
}

platform::Routine DefaultGameStateController::WaitFirstTouch() {
    while (!platform::Input::IsPrimaryPointerHeld())
        co_await platform::NextFrame{};
    if (inGameController) inGameController->SetInGameState(GameState::InGame);
}

void DefaultGameStateController::Update() {
    if (!inGameController || inGameController->GameState() != GameState::InGame || !mainGameInGameController) return;
    MainConstructionBuilder* main = mainGameInGameController->MainConstruction();
    ThingsPattern* pattern = main ? main->Pattern() : nullptr;
    if (pattern && pattern->FillRate() >= 1) inGameController->SetInGameState(GameState::Finished);
}
