/*
 * Plays child tweens and callbacks along one timeline. The Sequence handle turns each request into
 * a start time, and the core stores it and extends its duration. During play, Apply turns eased
 * progress into a playhead, drives the children and then fires the callbacks that are due;
 * OnLoopRestart readies both for the next loop.
 */
#include "platform/tween/Sequence.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace platform {

bool SequenceCore::Add(float at, const std::shared_ptr<TweenCore>& child) {
    if (!child || child.get() == this) return false;
    if (started || finished) {
        Log::Warning("A tween was added to a sequence that already plays; it is ignored");
        return false;
    }
    if (child->nested || child->started || child->finished) {
        Log::Warning("A tween that already plays or sits in a sequence cannot be added to another one");
        return false;
    }
    // An endless child has an infinite FullDuration, which would make the sequence's duration
    // infinite too.
    if (child->loops < 0) {
        Log::Warning("A tween with endless loops was added to a sequence; it plays one loop");
        child->loops = 1;
    }
    child->nested = true;
    at = std::max(0.0f, at);
    items_.push_back({at, child});
    lastStart = at;
    // The child's delay and loops count towards its length. An insert that ends earlier does not
    // shorten the sequence: with duration 2, a 1 second tween at 0.5 leaves it at 2.
    duration = std::max(duration, at + child->FullDuration());
    // An unbound sequence takes the target of the first bound child.
    if (!bound && child->bound) BindTarget(child->target.Get());
    return true;
}

void SequenceCore::AddCallback(float at, std::function<void()> callback) {
    if (started || finished || !callback) return;
    at = std::max(0.0f, at);
    callbacks_.push_back({at, std::move(callback), false});
    duration = std::max(duration, at);
}

void SequenceCore::ShiftAll(float seconds) {
    if (started || finished || seconds <= 0) return;
    for (auto& item : items_)
        item.start += seconds;
    for (auto& c : callbacks_)
        c.time += seconds;
    // lastStart moves as well, so a later Join still lines up with the last tween.
    lastStart += seconds;
    duration += seconds;
}

void SequenceCore::Apply(float eased) {
    float playhead = eased * duration;
    for (size_t i = 0; i < items_.size(); ++i) {
        TweenCore& child = *items_[i].tween;
        float local = playhead - items_[i].start;
        if (child.finished || local < 0) continue;
        // A child whose target is gone is ended without its completion callback, and the others
        // play on.
        if (!child.TargetAlive()) {
            child.finished = true;
            continue;
        }
        // The tolerance keeps rounding from leaving a child just short of its end.
        if (local + 1e-6f >= child.FullDuration())
            child.Complete();
        else
            child.Goto(local);
    }
    // Callbacks due in the same step run in the order they were added, not by time. The fired flag
    // is set before the call, so a nested pass does not run it again.
    for (size_t i = 0; i < callbacks_.size(); ++i) {
        if (callbacks_[i].fired || callbacks_[i].time > playhead + 1e-6f) continue;
        callbacks_[i].fired = true;
        auto callback = callbacks_[i].callback;  // the callback may add to this sequence's owner
        callback();
    }
}

void SequenceCore::OnLoopRestart() {
    // Rewinding in reverse lets the tween added first write last, so its start value stands where
    // several tweens change the same thing.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        it->tween->Rewind();
    for (auto& c : callbacks_)
        c.fired = false;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (core_) Seq()->Add(Seq()->duration, tween.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (core_) Seq()->Add(Seq()->lastStart, tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    if (core_) Seq()->Add(atTime, tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Only the duration grows, so the next Append starts after the gap: 2 seconds plus an interval
    // of 0.5 puts it at 2.5.
    if (core_ && !core_->started && seconds > 0) core_->duration += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (core_) Seq()->ShiftAll(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (core_) Seq()->AddCallback(Seq()->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (core_) Seq()->AddCallback(atTime, std::move(callback));
    return *this;
}

}  // namespace platform
