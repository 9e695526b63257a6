/*
 * Averages the frame rate over a window of frames and asks the quality controller for the next
 * step when the average is too low. Update adds frames only while all its conditions hold, and
 * CheckWindow judges the window once it is long enough. Quality, focus and pause events share the
 * meter and the lock time with that path: each empties the window and sets a new lock end.
 */
#include "frame/states/InGameQualityController.h"

#include "frame/Game.h"
#include "frame/kit/Tovik.h"
#include "frame/kit/TovikGameConfig.h"
#include "frame/quality/QualityController.h"
#include "frame/states/InGameContext.h"
#include "frame/states/InGameControllerBase.h"
#include "platform/core/Engine.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

BLOCKYARD_REGISTER(InGameQualityController);

void InGameQualityController::Awake() {
    inGameController = GetComponent<InGameControllerBase>();
    if (!inGameController) inGameController = InGameContext::Find<InGameControllerBase>();
    fpsMeter.Reset();
    if (QualityController* quality = Game::QualityController())
        qualityChanged_ = quality->OnQualityChanged.Subscribe([this] {
            fpsMeter.Reset();
            Lock(CHANGE_LOCK_SECONDS);
        });
    focusChanged_ = platform::Application::focusChanged().Subscribe([this](bool focused) { OnFocus(focused); });
    pauseChanged_ = platform::Application::pauseChanged().Subscribe([this](bool) {
        fpsMeter.Reset();
        Lock(FOCUS_LOCK_SECONDS);
    });
}

void InGameQualityController::OnDestroy() {
    qualityChanged_.Reset();
    focusChanged_.Reset();
    pauseChanged_.Reset();
}

void InGameQualityController::Lock(float seconds) {
    // The latest call wins: a focus event 0.2 s after a quality change ends the lock 0.7 s after
    // that change.
    changeLockTime = platform::Time::unscaledTime() + seconds;
}

void InGameQualityController::OnFocus(bool focused) {
    fpsMeter.Reset();
    applicationHasFocus = focused;
    Lock(FOCUS_LOCK_SECONDS);
}

void InGameQualityController::Update() {
    if (Tovik::gameConfig().disableDynamicQuality != 0) return;
    QualityController* quality = Game::QualityController();
    if (quality && !quality->IsLowestQuality() && inGameController &&
        inGameController->GameState() == GameState::InGame && platform::Time::unscaledTime() >= changeLockTime &&
        applicationHasFocus) {
        fpsMeter.AddCurrentFrame();
        CheckWindow(*quality);
        return;
    }
    // A frame that fails the conditions drops the partial window, so an average never mixes frames
    // from before and after an interruption.
    fpsMeter.Reset();
}

void InGameQualityController::CheckWindow(QualityController& quality) {
    if (fpsMeter.PassedTime < quality.CollectStatsTime() || quality.IsLowestQuality()) return;
    // The comparison is strict: with a minimum of 30, an average of 30 keeps the step and 29.9
    // leaves it.
    const bool tooSlow = quality.CurrentQualityInfo().AverageFpsForDowngrade > fpsMeter.AverageFps();
    fpsMeter.Reset();
    // A higher index is a cheaper step, and the IsLowestQuality test above ensures that there is a
    // next one.
    if (tooSlow) quality.ChangeQuality(quality.CurrentIndex() + 1);
}
