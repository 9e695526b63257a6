/*
 * Fills the frame's add-on slots with functions that put a component on a level object. Game::Init
 * calls it before it builds the services.
 */
#include "app/LevelAddOnsRegistration.h"

#include "economy/analytics/TovikTutorAnalHelper.h"
#include "frame/states/LevelAddOns.h"
#include "platform/core/GameObject.h"
#include "quests/MainPatternQuestObserver.h"
#include "world/environment/EnvironmentController.h"

namespace {
// The returned function captures nothing, as T is fixed at compile time. Calling it twice on one
// object leaves a single T.
template <class T>
LevelAddOns::AddTo AddOnce() {
    return [](platform::GameObject* object) {
        if (!object->GetComponent<T>()) object->AddComponent<T>();
    };
}
}  // namespace

void LevelAddOnsRegistration::Register() {
    // The slots are assigned and not appended to, so registering again after Game::Clear changes
    // nothing.
    LevelAddOns& addOns = LevelAddOns::Get();
    addOns.environmentController = AddOnce<EnvironmentController>();
    addOns.mainPatternQuestObserver = AddOnce<MainPatternQuestObserver>();
    addOns.tutorAnalytics = AddOnce<TovikTutorAnalHelper>();
}
