#pragma once
#include "frame/quality/FpsMeter.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

class InGameControllerBase;
class QualityController;

// Measures the frame rate while the level is played (InGame, with focus, outside the lock periods, while a
// cheaper step remains) and moves one quality step down when a window's average falls below the step's minimum.
class InGameQualityController : public platform::Component {
public:
    static constexpr float CHANGE_LOCK_SECONDS = 1.0f;
    static constexpr float FOCUS_LOCK_SECONDS = 0.5f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    float CurrentFPS() const { return fpsMeter.AverageFps(); }
    const FpsMeter& Meter() const { return fpsMeter; }

private:
    void CheckWindow(QualityController& quality);
    void Lock(float seconds);
    void OnFocus(bool focused);

    platform::Ref<InGameControllerBase> inGameController;
    FpsMeter fpsMeter;
    float changeLockTime = 0;
    bool applicationHasFocus = true;
    platform::Subscription qualityChanged_;
    platform::Subscription focusChanged_;
    platform::Subscription pauseChanged_;
};
