#pragma once
#include "platform/tween/TweenCore.h"

#include <memory>

namespace platform {

// A handle to a running tween. Settings return the handle, so they chain:
//   Tweens::ScaleTo(t, 1, 0.5f).SetDelay(0.2f).SetEase(Ease::OutBack).OnComplete(done);
// Settings take effect when made before the tween starts; a handle of a finished tween does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease, float overshootOrAmplitude = DEFAULT_EASE_OVERSHOOT, float period = DEFAULT_EASE_PERIOD);
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: forever
    // Runs on unscaled time (true) or on scaled game time (false, the default).
    Tween& SetRealTime(bool realTime = true);
    Tween& SetTarget(Object* target);
    Tween& OnComplete(std::function<void()> callback);

    // Stops the tween; with complete, it first jumps to its end and runs the completion callback.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();

    bool IsActive() const { return core_ && !core_->finished; }
    bool IsPlaying() const { return IsActive() && !core_->paused; }
    float Duration() const { return core_ ? core_->duration : 0; }
    float Elapsed() const { return core_ ? core_->elapsed : 0; }
    const std::shared_ptr<TweenCore>& Core() const { return core_; }

protected:
    std::shared_ptr<TweenCore> core_;
};

}  // namespace platform
