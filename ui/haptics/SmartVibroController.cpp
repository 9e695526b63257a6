/*
 * Decides whether a haptic event may play, then plays it at once or after its delay. Play keeps a
 * lock time and the last priority, and an accepted event replaces any delayed one still waiting on
 * the helper object.
 */
#include "ui/haptics/SmartVibroController.h"

#include "frame/Game.h"
#include "frame/PlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/haptics/Haptics.h"
#include "ui/haptics/SmartVibroHelper.h"
#include "ui/haptics/VibrationEventConfig.h"

SmartVibroController::SmartVibroController() {
    auto* go = platform::GameObject::Create("[VibroBehaviour]");
    platform::DontDestroyOnLoad(go);
    helper_ = go->AddComponent<SmartVibroHelper>();
}

// A delayed vibration still waiting goes with the controller.
SmartVibroController::~SmartVibroController() {
    if (SmartVibroHelper* helper = helper_.Get()) helper->StopAllRoutines();
}

void SmartVibroController::Play(VibrationEventConfig* config) {
    ::PlayerData* data = Game::PlayerData();
    if (!config || !data || !data->GameSettings.isVibroEnabled.Value()) return;
    const double now = platform::Time::unscaledTimeAsDouble();
    // An event with Priority 1 and time 0.02 accepted at 10.00 locks until 10.02: another of
    // Priority 1 at 10.01 is dropped, one of Priority 2 gets through.
    if (config->Priority <= lastPriority && lockTime > now) return;
    lastPriority = config->Priority;
    lockTime = now + config->Time();
    last_ = config;
    SmartVibroHelper* helper = helper_.Get();
    if (helper) helper->StopAllRoutines();
    // Without an active helper to run the routine, the delay is skipped and the event plays
    // immediately.
    if (config->VibroDelay > 0 && helper && helper->isActiveAndEnabled()) {
        helper->StartRoutine(VibroDelayRoutine(this, config));
        return;
    }
    Vibrate(*config);
}

platform::Routine SmartVibroController::VibroDelayRoutine(SmartVibroController* self, VibrationEventConfig* config) {
    // The lock has to cover the wait too: a delay of 0.5 and a time of 0.02 hold it for 0.52
    // seconds.
    self->lockTime = platform::Time::unscaledTimeAsDouble() + config->Time() + config->VibroDelay;
    co_await platform::RealSeconds{config->VibroDelay};
    Vibrate(*config);
}

void SmartVibroController::Vibrate(const VibrationEventConfig& config) {
    platform::Haptics::Stop();
    platform::Haptics::PlayConstant(config.Force(), config.Frequency(), config.Time());
}
