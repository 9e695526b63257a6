#include "frame/states/InGameContext.h"

#include "frame/states/IMainConstruction.h"
#include "frame/states/InGameController.h"
#include "frame/states/InGameMainCamera.h"
#include "platform/core/RunState.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

#include <memory>

namespace {
struct CurrentContext {
    std::unique_ptr<InGameContext> context;
};
std::unique_ptr<InGameContext>& Slot() {
    return platform::RunState::Get<CurrentContext>().context;
}
}  // namespace

InGameContext::InGameContext()
    : inGameController_(platform::Scene::FindObjectOfType<::InGameController>(true)),
      inGameMainCamera_(platform::Scene::FindObjectOfType<::InGameMainCamera>(true)),
      mainConstruction_(platform::Scene::FindObjectOfType<IMainConstruction>(true)) {
    FindServices();
}

void InGameContext::FindServices() {
    const platform::TypeRegistry& types = platform::TypeRegistry::Get();
    for (platform::Component* c : platform::Scene::FindObjectsOfType<platform::Component>(true)) {
        const platform::TypeInfo* info = types.FindFor(typeid(*c));
        if (!info) continue;
        if (info->name == "ThingsPositionManager" && !thingsPositionManager_) thingsPositionManager_ = c;
        if (info->name == "GameUIController" && !gameUIController_) gameUIController_ = c;
    }
}

platform::Component* InGameContext::FindService(std::string_view typeName) const {
    if (typeName == "ThingsPositionManager") return thingsPositionManager_.Get();
    if (typeName == "GameUIController") return gameUIController_.Get();
    return nullptr;
}

InGameContext* InGameContext::Current() {
    return Slot().get();
}

void InGameContext::SetCurrent(std::unique_ptr<InGameContext> context) {
    Slot() = std::move(context);
}
