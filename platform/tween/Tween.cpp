/*
 * Forwards chained settings to the shared core; an empty handle ignores them. Delay and loops,
 * which set the total length, are fixed once the tween has started, while ease, time base and
 * target can still be stored.
 */
#include "platform/tween/Tween.h"

namespace platform {

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (!core_) return *this;
    core_->ease = ease;
    // The curve must go, because EasedAt prefers it to the named ease.
    core_->easeCurve.reset();
    core_->overshootOrAmplitude = overshootOrAmplitude;
    core_->period = period;
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (core_) core_->easeCurve = curve;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (core_ && !core_->started) core_->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (!core_ || core_->started) return *this;
    // Any negative count becomes -1, endless, and 0 becomes 1.
    core_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    core_->loopType = type;
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    if (core_) core_->realTime = realTime;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (core_) core_->BindTarget(target);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // Finish has already passed its callback step on a finished tween.
    if (core_ && !core_->finished) core_->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}

void Tween::Pause() {
    if (core_) core_->paused = true;
}

void Tween::Play() {
    if (core_) core_->paused = false;
}

}  // namespace platform
