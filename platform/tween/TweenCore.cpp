/*
 * Runs a tween's clock: Advance adds time, Goto turns it into a loop and a progress, and Apply
 * receives the eased result. Begin runs on the first Goto that gets past the delay. Finish ends
 * the tween and runs the completion callback, which a plain Kill skips.
 */
#include "platform/tween/TweenCore.h"

#include <cmath>
#include <limits>

namespace platform {

void TweenCore::BindTarget(Object* o) {
    target = o;
    bound = o != nullptr;
}

float TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<float>::infinity();
    // The delay counts once, not per loop: delay 1, duration 2 and 3 loops make 7.
    return delay + duration * static_cast<float>(loops);
}

float TweenCore::EasedAt(float progress) const {
    if (easeCurve) return easeCurve->Evaluate(progress);
    return EvaluateEase(ease, progress, overshootOrAmplitude, period);
}

void TweenCore::Goto(float time) {
    elapsed = time;
    if (time < delay) return;
    if (!started) {
        started = true;
        Begin();
    }
    float local = time - delay;
    int loop = 0;
    // A zero duration keeps this value and goes straight to the end.
    float progress = 1;
    if (duration > 0) {
        loop = static_cast<int>(std::floor(local / duration));
        // With duration 2 and 3 loops, local time 6 gives loop 3, which does not exist; it becomes
        // the end of loop 2.
        if (loops >= 0 && loop >= loops) {
            loop = loops - 1;
            progress = 1;
        } else {
            progress = (local - static_cast<float>(loop) * duration) / duration;
        }
    }
    if (loop != lastLoop_) {
        if (loopType == LoopType::Restart && loop > lastLoop_) OnLoopRestart();
        lastLoop_ = loop;
    }
    // Odd loops run backwards, so two Yoyo loops end at the start value.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
    Apply(EasedAt(progress));
}

void TweenCore::Advance(float dt) {
    if (finished || paused) return;
    float full = FullDuration();
    float next = elapsed + dt;
    if (next + 1e-6f >= full) {
        // Goes to the exact end, so a long frame does not overshoot.
        Goto(full);
        Finish();
    } else {
        Goto(next);
    }
}

void TweenCore::Complete() {
    if (finished) return;
    if (loops < 0) {
        // An endless tween completes at the end of its current loop: duration 2 and 5 seconds past
        // the delay give loop 2, ending at 6.
        int loop = duration > 0 ? static_cast<int>(std::floor(std::max(0.0f, elapsed - delay) / duration)) : 0;
        elapsed = delay + duration * static_cast<float>(loop + 1);
        if (!started) {
            started = true;
            Begin();
        }
        Apply(EasedAt(loopType == LoopType::Yoyo && loop % 2 == 1 ? 0.0f : 1.0f));
    } else {
        Goto(FullDuration());
    }
    Finish();
}

void TweenCore::Kill(bool complete) {
    if (finished) return;
    if (complete)
        Complete();
    else
        finished = true;
}

void TweenCore::Rewind() {
    finished = false;
    elapsed = 0;
    lastLoop_ = 0;
    if (started) Apply(EasedAt(0));
}

void TweenCore::Finish() {
    if (finished) return;
    // Set before the callback, so a Kill made inside it returns at once.
    finished = true;
    if (onComplete) {
        auto callback = std::move(onComplete);  // may start new tweens or kill this one
        onComplete = nullptr;
        callback();
    }
}

}  // namespace platform
