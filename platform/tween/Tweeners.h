#pragma once
#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenCore.h"

#include <functional>
#include <vector>

namespace platform {

// The kinds of tween: what a progress means for the target.

class TransformTweener : public TweenCore {
protected:
    Transform* TargetTransform() const { return static_cast<Transform*>(target.Get()); }
};

class MoveTweener final : public TransformTweener {
public:
    MoveTweener(const Vector3& end, bool local) : to_(end), local_(local) {}

protected:
    void Begin() override;
    void Apply(float eased) override;

private:
    Vector3 from_{0}, to_;
    bool local_;
};

class ScaleTweener final : public TransformTweener {
public:
    explicit ScaleTweener(const Vector3& end) : to_(end) {}

protected:
    void Begin() override;
    void Apply(float eased) override;

private:
    Vector3 from_{1}, to_;
};

class RotateTweener final : public TransformTweener {
public:
    RotateTweener(const Quaternion& end, bool local) : to_(end), local_(local) {}

protected:
    void Begin() override;
    void Apply(float eased) override;

private:
    Quaternion from_{1, 0, 0, 0}, to_;
    bool local_;
};

// Moves in local space to the end while hopping: each jump is a parabola of the given height.
class LocalJumpTweener final : public TransformTweener {
public:
    LocalJumpTweener(const Vector3& end, float jumpPower, int numJumps)
        : to_(end), power_(jumpPower), jumps_(numJumps < 1 ? 1 : numJumps) {}

protected:
    void Begin() override;
    void Apply(float eased) override;

private:
    Vector3 from_{0}, to_;
    float power_;
    int jumps_;
};

// Scale swings around the start by the punch: vibrato swings, each one back through the start by elasticity
// (0: never below the start, 1: as far below as above), fading to the start at the end.
class PunchScaleTweener final : public TransformTweener {
public:
    PunchScaleTweener(const Vector3& punch, int vibrato, float elasticity);

protected:
    void Begin() override;
    void Apply(float eased) override;

private:
    Vector3 from_{1}, punch_;
    int vibrato_;
    float elasticity_;
};

// The local rotation shakes about its start by up to strength degrees per axis: vibrato random turns, each
// turning back from the previous one within randomness degrees, smaller and smaller with fadeOut, and ends at
// the start. Directions come from the shared random source.
class ShakeRotationTweener final : public TransformTweener {
public:
    ShakeRotationTweener(const Vector3& strength, int vibrato, float randomness, bool fadeOut);

protected:
    void Begin() override;
    void Apply(float eased) override;

private:
    Quaternion from_{1, 0, 0, 0};
    Vector3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    std::vector<Vector3> points_;  // Euler offsets, the first and last zero
};

template <class T>
T LerpUnclamped(const T& a, const T& b, float t) {
    if constexpr (std::is_same_v<T, Color>)
        return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
    else if constexpr (std::is_same_v<T, Quaternion>)
        return glm::slerp(a, b, t);
    else
        return a + (b - a) * t;
}

// Any value reached through a getter (read once, when the delay is over) and a setter.
template <class T>
class ValueTweener final : public TweenCore {
public:
    ValueTweener(std::function<T()> getter, std::function<void(const T&)> setter, const T& end)
        : getter_(std::move(getter)), setter_(std::move(setter)), from_(end), to_(end) {}

protected:
    void Begin() override {
        if (getter_) from_ = getter_();
    }
    void Apply(float eased) override {
        if (setter_) setter_(LerpUnclamped(from_, to_, eased));
    }

private:
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T from_, to_;
};

// Only time: a delayed call, or an interval.
class EmptyTweener final : public TweenCore {
protected:
    void Apply(float) override {}
};

}  // namespace platform
