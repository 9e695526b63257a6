#pragma once
#include "platform/core/Object.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <optional>

namespace platform {

enum class LoopType { Restart, Yoyo };

// The running state of one tween: timing, ease, loops and callbacks; subclasses say what a progress means.
// The tween system owns top-level tweens; a sequence owns the tweens put into it.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings.
    Ref<Object> target;
    bool bound = false;  // killed silently once a bound target is destroyed
    float delay = 0;
    float duration = 0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    float overshootOrAmplitude = DEFAULT_EASE_OVERSHOOT;
    float period = DEFAULT_EASE_PERIOD;
    std::optional<AnimationCurve> easeCurve;
    bool realTime = false;
    std::function<void()> onComplete;

    // State.
    float elapsed = 0;  // since the start of the delay
    bool started = false;
    bool finished = false;  // completed or killed
    bool paused = false;
    bool nested = false;  // owned by a sequence
    long createdFrame = 0;

    void BindTarget(Object* o);
    bool TargetAlive() const { return !bound || static_cast<bool>(target); }
    // Delay plus every loop; infinite for endless loops.
    float FullDuration() const;
    // Moves the tween to a time since its delay began and applies the value there.
    void Goto(float time);
    // Advances by dt; completes (with the callback) when the full duration is reached.
    void Advance(float dt);
    // Jumps to the end and runs the completion callback (once); with endless loops, to the end of one loop.
    void Complete();
    void Kill(bool complete);
    // Back to the start of the first loop, start values applied again (sequences restarting a loop).
    void Rewind();

protected:
    // Once, when the delay is over: remember start values.
    virtual void Begin() {}
    // Apply the eased progress (0 at the start, 1 at the end; eases may pass beyond).
    virtual void Apply(float eased) = 0;
    // A new loop of a restarting tween begins.
    virtual void OnLoopRestart() {}

private:
    float EasedAt(float progress) const;
    void Finish();
    int lastLoop_ = 0;
};

}  // namespace platform
