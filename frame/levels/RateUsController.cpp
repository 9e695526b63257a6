/*
 * Offers the rate-the-app prompt through a component that outlives scene loads and runs the
 * waiting part as a routine. ShowIfNeed checks the conditions, records the attempt and starts
 * ShowRoutine, which asks the kit. A callback, if given, gets false straight from ShowIfNeed when
 * a condition fails, and otherwise the routine's answer.
 */
#include "frame/levels/RateUsController.h"

#include "frame/Game.h"
#include "frame/PlayerData.h"
#include "frame/kit/Tovik.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/Registration.h"
#include "platform/core/RunState.h"
#include "platform/core/Scene.h"

BLOCKYARD_REGISTER(RateUsController);

platform::Ref<RateUsController>& RateUsController::controller() {
    return platform::RunState::Get<platform::Ref<RateUsController>>();
}

RateUsController* RateUsController::GetOrCreate() {
    auto& instance = controller();
    if (instance) return instance.Get();
    RateUsController* found = platform::Scene::FindObjectOfType<RateUsController>();
    if (!found) {
        auto* go = platform::GameObject::Create("[RateUsController]");
        found = go->AddComponent<RateUsController>();
    }
    platform::DontDestroyOnLoad(found->gameObject());
    instance = found;
    return found;
}

void RateUsController::ShowIfNeed(std::function<void(bool)> callBack) {
    PlayerData* player = Game::PlayerData();
    if (player && player->CurrentLevelIndex() > 0 && platform::Prefs::GetInt(PREFS_SAVE_KEY, 0) <= 2) {
        if (RateUsController* rateUs = GetOrCreate()) {
            // Recorded before the kit is asked, so the attempt counts even when no prompt appears:
            // the stored 3 fails the <= 2 test on later calls.
            platform::Prefs::SetInt(PREFS_SAVE_KEY, PREFS_SAVE_COUNTER);
            platform::Prefs::Save();
            rateUs->StartRoutine(rateUs->ShowRoutine(std::move(callBack)));
            return;
        }
    }
    if (callBack) callBack(false);
}

platform::Routine RateUsController::ShowRoutine(std::function<void(bool)> callBack) {
    if (!Tovik::showRateAppPopup()) {
        if (callBack) callBack(false);
        co_return;
    }
    co_await platform::RealSeconds{1};
    if (callBack) callBack(true);
}
