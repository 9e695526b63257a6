#pragma once
#include "platform/tween/Tween.h"

#include <vector>

namespace platform {

// A timeline of tweens and callbacks played as one tween. Tweens put into it leave the tween system and are
// driven by the sequence; build it before it starts playing (the frame after it is made).
class SequenceCore : public TweenCore {
public:
    // The start time of the last tween added (where Join puts the next one).
    float lastStart = 0;

    bool Add(float at, const std::shared_ptr<TweenCore>& child);
    void AddCallback(float at, std::function<void()> callback);
    void ShiftAll(float seconds);

protected:
    void Apply(float eased) override;
    void OnLoopRestart() override;

private:
    struct Item {
        float start;
        std::shared_ptr<TweenCore> tween;
    };
    struct Callback {
        float time;
        std::function<void()> callback;
        bool fired;
    };
    std::vector<Item> items_;
    std::vector<Callback> callbacks_;
};

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core) : Tween(core) {}

    // After everything so far.
    Sequence& Append(const Tween& tween);
    // At the start of the tween added last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atTime, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything so far later by the interval.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

private:
    SequenceCore* Seq() const { return static_cast<SequenceCore*>(core_.get()); }
};

}  // namespace platform
