#include "frame/states/InGameController.h"

#include "frame/Game.h"
#include "frame/helpers/ComponentExtensions.h"
#include "frame/levels/LevelInfo.h"
#include "frame/levels/LevelsController.h"
#include "frame/states/FinishingController.h"
#include "frame/states/IMainConstruction.h"
#include "frame/states/InGameContext.h"
#include "platform/core/Engine.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"

BLOCKYARD_REGISTER(InGameController);

void InGameController::Awake() {
    InGameControllerBase::Awake();
    finishingController_ = platform::Scene::FindObjectOfType<::FinishingController>(true);
    mainConstruction_ = platform::Scene::FindObjectOfType<IMainConstruction>(true);
    if (mainConstruction_) {
        ::LevelsController* levels = Game::LevelsController();
        LevelInfo* level = levels ? levels->Current() : nullptr;
        mainConstruction_->SetPattern(level ? level->MainPattern() : nullptr);
        mainConstruction_->MarkPatternAsMainConstruction();
        AddMainPatternQuestObserver(mainConstruction_->PatternObject());
    }
    // The ambient sound and the reseller come with their own subsystems; their templates are made here once
    // those exist.
    for (const char* name : {"AmbientController", "ResellerController"}) {
        if (platform::Resources::Exists(std::string(name) + ".json"))
            if (auto* t = platform::Resources::LoadTemplate(name)) platform::Instantiate(t);
    }
    AddEnvironmentController();
}

// The scene's look is kept by a higher folder's component, made here by its registered name.
void InGameController::AddEnvironmentController() {
    ComponentExtensions::AddComponentByName(gameObject(), "EnvironmentController");
}

// The quests come above the frame: their observer is made by its registered name.
void InGameController::AddMainPatternQuestObserver(platform::GameObject* patternObject) {
    ComponentExtensions::AddComponentByName(patternObject, "MainPatternQuestObserver");
}

::InGameContext* InGameController::InGameContext() const {
    return ::InGameContext::Current();
}

void InGameController::AfterGameStateChange(::GameState, ::GameState newState) {
    if (newState == ::GameState::Finished && finishingController_) finishingController_->StartFinish();
}
