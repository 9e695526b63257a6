/*
 * Ties the life of the level's context to its scene; services can enter their slots only after
 * Awake has run.
 */
#include "frame/states/InGameContextInitializer.h"

#include "frame/states/InGameContext.h"
#include "platform/core/Engine.h"
#include "platform/core/Registration.h"

#include <memory>

BLOCKYARD_REGISTER(InGameContextInitializer);

void InGameContextInitializer::Awake() {
    InGameContext::SetCurrent(std::make_unique<InGameContext>());
}

void InGameContextInitializer::Start() {
    unloaded_ = platform::Engine::Current().Scenes().sceneUnloaded.Subscribe([this](platform::Scene&) {
        // Unsubscribes first, so that a later unload does not clear the next level's context.
        unloaded_.Reset();
        InGameContext::SetCurrent(nullptr);
    });
}
