#include "frame/states/InGameContext.h"

#include "frame/states/IMainConstruction.h"
#include "frame/states/InGameController.h"
#include "frame/states/InGameMainCamera.h"
#include "platform/core/Scene.h"

#include <memory>

namespace {
std::unique_ptr<InGameContext>& Slot() {
    static std::unique_ptr<InGameContext> current;
    return current;
}
}  // namespace

InGameContext::InGameContext()
    : inGameController_(platform::Scene::FindObjectOfType<::InGameController>(true)),
      inGameMainCamera_(platform::Scene::FindObjectOfType<::InGameMainCamera>(true)),
      mainConstruction_(platform::Scene::FindObjectOfType<IMainConstruction>(true)) {}

InGameContext* InGameContext::Current() {
    return Slot().get();
}

void InGameContext::SetCurrent(std::unique_ptr<InGameContext> context) {
    Slot() = std::move(context);
}
