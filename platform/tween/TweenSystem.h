#pragma once
#include "platform/core/Engine.h"
#include "platform/tween/TweenCore.h"

#include <memory>
#include <vector>

namespace platform {

// Drives every top-level tween once a frame, after routines. A tween made during a frame first advances in the
// next one, so a one-second tween made at time t ends in the first frame at or after t + 1 (as Seconds waits).
class TweenSystem final : public EngineSystem {
public:
    static TweenSystem& Get();

    void Add(std::shared_ptr<TweenCore> tween);
    void OnAfterRoutines() override;
    SystemOrder Order() const override { return SystemOrder::Tween; }

    // Kills the tweens of the target (and, for a game object, of its components); returns how many.
    int Kill(const Object* target, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const Object* target) const;
    int ActiveCount() const;

private:
    static bool Matches(const TweenCore& tween, const Object* target);
    std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace platform
