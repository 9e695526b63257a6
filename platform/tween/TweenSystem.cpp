/*
 * Keeps one shared list of tweens and advances it once per frame, dropping entries that are
 * finished or that a sequence has taken over. Killing leaves an entry in the list until the sweep
 * that ends an update, so the queries test the finished and nested flags themselves.
 */
#include "platform/tween/TweenSystem.h"

namespace platform {

TweenSystem& TweenSystem::Get() {
    return Engine::Current().GetOrAddSystem<TweenSystem>();
}

void TweenSystem::Add(std::shared_ptr<TweenCore> tween) {
    tween->createdFrame = Time::frameCount();
    tweens_.push_back(std::move(tween));
}

void TweenSystem::OnAfterRoutines() {
    const long frame = Time::frameCount();
    const float scaled = Time::deltaTime();
    const float real = Time::unscaledDeltaTime();
    // Callbacks may add tweens (they wait for the next frame) or kill any tween (it is skipped).
    const size_t count = tweens_.size();
    // Walks by index up to the count taken beforehand, since a callback inside Advance may append
    // and reallocate the list, which would invalidate iterators. The reference t survives that
    // because it refers to the tween, not to its slot in the list.
    for (size_t i = 0; i < count; ++i) {
        TweenCore& t = *tweens_[i];
        if (t.finished || t.nested || t.paused || t.createdFrame == frame) continue;
        if (!t.TargetAlive()) {
            t.finished = true;
            continue;
        }
        t.Advance(t.realTime ? real : scaled);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return t->finished || t->nested; });
}

bool TweenSystem::Matches(const TweenCore& tween, const Object* target) {
    if (tween.finished || tween.nested || !tween.bound) return false;
    const Object* own = tween.target.Get();
    if (!own) return false;
    if (own == target) return true;
    auto* component = dynamic_cast<const Component*>(own);
    return component && static_cast<const Object*>(component->gameObject()) == target;
}

int TweenSystem::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    // Matches are gathered first because completing a tween can run a callback that adds tweens,
    // which would break a loop over the list itself. The copied pointers also keep each hit alive
    // until its turn.
    std::vector<std::shared_ptr<TweenCore>> hits;
    for (auto& t : tweens_)
        if (Matches(*t, target)) hits.push_back(t);
    for (auto& t : hits)
        t->Kill(complete);
    return static_cast<int>(hits.size());
}

int TweenSystem::KillAll(bool complete) {
    std::vector<std::shared_ptr<TweenCore>> hits;
    for (auto& t : tweens_)
        if (!t->finished && !t->nested) hits.push_back(t);
    for (auto& t : hits)
        t->Kill(complete);
    return static_cast<int>(hits.size());
}

bool TweenSystem::IsTweening(const Object* target) const {
    for (auto& t : tweens_)
        if (Matches(*t, target)) return true;
    return false;
}

int TweenSystem::ActiveCount() const {
    int n = 0;
    for (auto& t : tweens_)
        n += t->finished || t->nested ? 0 : 1;
    return n;
}

}  // namespace platform
