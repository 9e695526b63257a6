#include "frame/states/InGameController.h"

#include "frame/Game.h"
#include "frame/levels/LevelInfo.h"
#include "frame/levels/LevelsController.h"
#include "frame/states/FinishingController.h"
#include "frame/states/IMainConstruction.h"
#include "frame/states/InGameContext.h"
#include "platform/core/Engine.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

#include <memory>
#include <string_view>
#include <typeinfo>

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
    static constexpr std::string_view NAME = "EnvironmentController";
    const platform::TypeRegistry& types = platform::TypeRegistry::Get();
    for (platform::Component* c : gameObject()->GetComponents<platform::Component>()) {
        const platform::TypeInfo* info = types.FindFor(typeid(*c));
        if (info && info->name == NAME) return;
    }
    const platform::TypeInfo* info = types.Find(NAME);
    if (!info || !info->isComponent) return;
    std::unique_ptr<platform::Object> made = info->create();
    if (!dynamic_cast<platform::Component*>(made.get())) return;
    gameObject()->AddComponent(std::unique_ptr<platform::Component>(static_cast<platform::Component*>(made.release())));
}

// The quests come above the frame: their observer is made by its registered name.
void InGameController::AddMainPatternQuestObserver(platform::GameObject* patternObject) {
    static constexpr const char* OBSERVER = "MainPatternQuestObserver";
    if (!patternObject) return;
    for (platform::Component* c : patternObject->GetComponents<platform::Component>())
        if (c->TypeName() == OBSERVER) return;
    const platform::TypeInfo* info = platform::TypeRegistry::Get().Find(OBSERVER);
    if (!info || !info->create) return;
    std::unique_ptr<platform::Object> made = info->create();
    if (!dynamic_cast<platform::Component*>(made.get())) return;
    patternObject->AddComponent(
        std::unique_ptr<platform::Component>(static_cast<platform::Component*>(made.release())));
}

::InGameContext* InGameController::InGameContext() const {
    return ::InGameContext::Current();
}

void InGameController::AfterGameStateChange(::GameState, ::GameState newState) {
    if (newState == ::GameState::Finished && finishingController_) finishingController_->StartFinish();
}
