/*
 * Builds the tween for each kind of change and hands it to the tween system, which advances it
 * from the next frame on. The transform factories share one path: a null transform is logged and
 * yields an empty handle, otherwise the new core goes through Start. The static queries and kills
 * forward to the system.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/Log.h"
#include "platform/tween/TweenSystem.h"

namespace platform {

// Common entry for the tweens made here. The system and the returned handle share ownership of the
// core, so it is copied into Add first and moved into the handle last.
Tween Tweens::Start(std::shared_ptr<TweenCore> core, Object* target, float duration) {
    if (!Engine::CurrentOrNull()) {
        Log::Error("A tween was started without an engine");
        return Tween();
    }
    // Written as a positive test so that NaN becomes 0 as well as negative durations.
    core->duration = duration > 0 ? duration : 0;
    if (target) core->BindTarget(target);
    TweenSystem::Get().Add(core);
    return Tween(std::move(core));
}

namespace {
Tween Missing(const char* what) {
    Log::Error("{} tween without a transform", what);
    return Tween();
}
}  // namespace

Tween Tweens::MoveTo(Transform* t, const Vector3& end, float duration) {
    // Checked here because Start accepts a null target and would register an unbound tween, whose
    // Begin would then go through a null transform.
    if (!t) return Missing("A move");
    return Start(std::make_shared<MoveTweener>(end, false), t, duration);
}

Tween Tweens::LocalMoveTo(Transform* t, const Vector3& end, float duration) {
    if (!t) return Missing("A move");
    return Start(std::make_shared<MoveTweener>(end, true), t, duration);
}

Tween Tweens::LocalJumpTo(Transform* t, const Vector3& end, float jumpPower, int numJumps, float duration) {
    if (!t) return Missing("A jump");
    return Start(std::make_shared<LocalJumpTweener>(end, jumpPower, numJumps), t, duration);
}

Tween Tweens::RotateTo(Transform* t, const Quaternion& end, float duration) {
    if (!t) return Missing("A rotation");
    return Start(std::make_shared<RotateTweener>(end, false), t, duration);
}

Tween Tweens::LocalRotateTo(Transform* t, const Quaternion& end, float duration) {
    if (!t) return Missing("A rotation");
    return Start(std::make_shared<RotateTweener>(end, true), t, duration);
}

Tween Tweens::ScaleTo(Transform* t, const Vector3& end, float duration) {
    if (!t) return Missing("A scale");
    return Start(std::make_shared<ScaleTweener>(end), t, duration);
}

Tween Tweens::PunchScale(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    if (!t) return Missing("A punch");
    return Start(std::make_shared<PunchScaleTweener>(punch, vibrato, elasticity), t, duration);
}

Tween Tweens::ShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                            bool fadeOut) {
    if (!t) return Missing("A shake");
    return Start(std::make_shared<ShakeRotationTweener>(strength, vibrato, randomness, fadeOut), t, duration);
}

Tween Tweens::FloatTo(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                      Object* target) {
    // Adapts a by-value setter to the const reference form that To expects. The wrapper itself is
    // never empty, so the tweener's own test for a missing setter always passes and an empty s has
    // to be caught here.
    std::function<void(const float&)> set = [s = std::move(setter)](const float& v) {
        if (s) s(v);
    };
    return To<float>(std::move(getter), std::move(set), end, duration, target);
}

// Adds the core directly instead of through Start, so a sequence gets no bound target and no
// duration here. Without an engine it returns an empty handle and logs nothing.
Sequence Tweens::NewSequence() {
    if (!Engine::CurrentOrNull()) return Sequence();
    auto core = std::make_shared<SequenceCore>();
    TweenSystem::Get().Add(core);
    return Sequence(std::move(core));
}

// The waiting time sits in the delay and the duration is 0, so completion, and with it the
// callback, falls due as soon as the delay is over. There is no target, so Kill with a target
// never matches this tween; KillAll or the returned handle can end it.
Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool realTime) {
    auto core = std::make_shared<EmptyTweener>();
    core->delay = delay > 0 ? delay : 0;
    core->realTime = realTime;
    core->onComplete = std::move(callback);
    return Start(std::move(core), nullptr, 0);
}

int Tweens::Kill(const Object* target, bool complete) {
    // Without an engine there can be no running tweens, and returning early avoids asking for a
    // system that lives in it.
    if (!Engine::CurrentOrNull()) return 0;
    return TweenSystem::Get().Kill(target, complete);
}

int Tweens::KillAll(bool complete) {
    return TweenSystem::Get().KillAll(complete);
}

bool Tweens::IsTweening(const Object* target) {
    return TweenSystem::Get().IsTweening(target);
}

int Tweens::ActiveCount() {
    return TweenSystem::Get().ActiveCount();
}

}  // namespace platform
