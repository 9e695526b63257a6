/*
 * Sets up a building level and starts its ending. Awake runs the base's setup, then watches the
 * main construction's slot, and whichever construction enters it receives the current level's
 * pattern. A change to Finished reaches AfterGameStateChange, which passes control to the
 * FinishingController on the same object.
 */
#include "frame/states/InGameController.h"

#include "frame/Game.h"
#include "frame/levels/LevelInfo.h"
#include "frame/levels/LevelsController.h"
#include "frame/states/FinishingController.h"
#include "frame/states/IMainConstruction.h"
#include "frame/states/InGameContext.h"
#include "frame/states/LevelAddOns.h"
#include "platform/core/Engine.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"

BLOCKYARD_REGISTER(InGameController);

void InGameController::Awake() {
    // Goes first because it enters this controller in its slot, where the objects created below
    // can then find it.
    InGameControllerBase::Awake();
    // The main construction may awake before or after the controller.
    mainConstructionWatch_ =
        ::InGameContext::WatchSlot<IMainConstruction>([this](IMainConstruction* main) { SetUpMainConstruction(main); });
    // The ambient sound and the reseller come with their own subsystems; their templates are made here once
    // those exist.
    for (const char* name : {"AmbientController", "ResellerController"}) {
        // A template without a file is passed over, so the level runs without that subsystem.
        if (platform::Resources::Exists(std::string(name) + ".json"))
            if (auto* t = platform::Resources::LoadTemplate(name)) platform::Instantiate(t);
    }
    // Added to the controller's own object, whereas the quest observer goes on the pattern's
    // object.
    LevelAddOns::Add(LevelAddOns::Get().environmentController, gameObject());
}

void InGameController::SetUpMainConstruction(IMainConstruction* main) {
    ::LevelsController* levels = Game::LevelsController();
    LevelInfo* level = levels ? levels->Current() : nullptr;
    // Without a current level the pattern is null, and IsPatternFilled then stays false.
    main->SetPattern(level ? level->MainPattern() : nullptr);
    main->MarkPatternAsMainConstruction();
    // Has to follow SetPattern, since there is no pattern object before a pattern is set.
    LevelAddOns::Add(LevelAddOns::Get().mainPatternQuestObserver, main->PatternObject());
}

::FinishingController* InGameController::FinishingController() const {
    return GetComponent<::FinishingController>();
}

::InGameContext* InGameController::InGameContext() const {
    return ::InGameContext::Current();
}

IMainConstruction* InGameController::MainConstruction() const {
    ::InGameContext* context = InGameContext();
    return context ? context->MainConstruction() : nullptr;
}

void InGameController::Restart() {
    platform::SceneManager& scenes = platform::Engine::Current().Scenes();
    scenes.LoadScene(scenes.ActiveSceneName());
}

void InGameController::AfterGameStateChange(::GameState, ::GameState newState) {
    // The handlers and the run's listener have already been told of Finished when the ending
    // starts.
    if (newState != ::GameState::Finished) return;
    if (::FinishingController* finishing = FinishingController()) finishing->StartFinish();
}
