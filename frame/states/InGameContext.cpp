/*
 * Keeps the current level's context in the run's state and defines the members that need the
 * complete controller types.
 */
#include "frame/states/InGameContext.h"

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

::InGameController* InGameContext::InGameController() const {
    // The cast gives null when the level's controller is of another kind.
    return dynamic_cast<::InGameController*>(InGameControllerBase());
}

InGameContext* InGameContext::Current() {
    return Slot().get();
}

void InGameContext::SetCurrent(std::unique_ptr<InGameContext> context) {
    // Destroys the previous context with its slots and lists, so pointers obtained from Current()
    // end here.
    Slot() = std::move(context);
}
