/*
 * Turns eased progress into transform changes. Each Begin stores the start value, and each Apply
 * computes from that stored start rather than from the current value, so steps do not accumulate
 * error. Plain moves and scales follow an ease beyond 0 and 1, while rotation, hop height, punch
 * and shake hold it inside that range.
 */
#include "platform/tween/Tweeners.h"

#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

void MoveTweener::Begin() {
    from_ = local_ ? TargetTransform()->localPosition() : TargetTransform()->position();
}

void MoveTweener::Apply(float eased) {
    Vector3 p = LerpUnclamped(from_, to_, eased);
    if (local_)
        TargetTransform()->SetLocalPosition(p);
    else
        TargetTransform()->SetPosition(p);
}

void ScaleTweener::Begin() {
    from_ = TargetTransform()->localScale();
}

void ScaleTweener::Apply(float eased) {
    TargetTransform()->SetLocalScale(LerpUnclamped(from_, to_, eased));
}

void RotateTweener::Begin() {
    from_ = local_ ? TargetTransform()->localRotation() : TargetTransform()->rotation();
}

void RotateTweener::Apply(float eased) {
    // Outside 0 to 1 the exact end or start is used, so an overshooting ease does not turn past
    // the target.
    Quaternion q = eased >= 1 ? to_ : (eased <= 0 ? from_ : glm::slerp(from_, to_, eased));
    if (local_)
        TargetTransform()->SetLocalRotation(q);
    else
        TargetTransform()->SetRotation(q);
}

void LocalJumpTweener::Begin() {
    from_ = TargetTransform()->localPosition();
}

void LocalJumpTweener::Apply(float eased) {
    Vector3 p = LerpUnclamped(from_, to_, eased);
    // The whole part of t counts finished jumps and the fraction is the place in the current one.
    // With 2 jumps, eased 0.25 gives t 0.5 and within 0.5, so the lift is power_ * 4 * 0.25 =
    // power_, the peak. At eased 1 the fraction is 0 and the lift is gone.
    float t = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(jumps_);
    float within = t - std::floor(t);
    p.y += power_ * 4 * within * (1 - within);
    TargetTransform()->SetLocalPosition(p);
}

PunchScaleTweener::PunchScaleTweener(const Vector3& punch, int vibrato, float elasticity)
    : punch_(punch), vibrato_(std::max(1, vibrato)), elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

void PunchScaleTweener::Begin() {
    from_ = TargetTransform()->localScale();
}

void PunchScaleTweener::Apply(float eased) {
    float t = std::clamp(eased, 0.0f, 1.0f);
    if (t >= 1) {
        TargetTransform()->SetLocalScale(from_);
        return;
    }
    // One full sine wave per vibrato, shrinking linearly. With vibrato_ 1, t 0.25 gives wave 1 and
    // three quarters of the punch; t 0.75 gives -elasticity_ and a quarter of that.
    float wave = std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(vibrato_) * t);
    if (wave < 0) wave *= elasticity_;
    TargetTransform()->SetLocalScale(from_ + punch_ * (wave * (1 - t)));
}

ShakeRotationTweener::ShakeRotationTweener(const Vector3& strength, int vibrato, float randomness, bool fadeOut)
    : strength_(strength),
      vibrato_(std::max(1, vibrato)),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      fadeOut_(fadeOut) {}

namespace {
// Draws points in a cube and rejects those outside the unit ball, so directions do not crowd
// toward the corners. Near-zero vectors are rejected too, as they cannot be normalised; after
// eight misses it settles for up.
Vector3 RandomDirection() {
    for (int i = 0; i < 8; ++i) {
        Vector3 v(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        float len = glm::length(v);
        if (len > 1e-3f && len <= 1) return v / len;
    }
    return Vectors::up;
}
}  // namespace

void ShakeRotationTweener::Begin() {
    from_ = TargetTransform()->localRotation();
    points_.assign(1, Vector3(0));
    Vector3 dir = RandomDirection();
    for (int i = 1; i <= vibrato_; ++i) {
        if (i > 1) {
            // The axis is perpendicular to dir, so the random angle is the whole deviation from
            // -dir. Parallel directions give a cross product too short to normalise, hence the two
            // fallbacks.
            Vector3 axis = glm::cross(dir, RandomDirection());
            if (glm::length(axis) < 1e-4f) axis = glm::cross(dir, Vectors::right);
            if (glm::length(axis) < 1e-4f) axis = Vectors::up;
            dir = glm::normalize(AngleAxis(Random::Range(-randomness_, randomness_), glm::normalize(axis)) * -dir);
        }
        // With fading and vibrato_ 4 the amplitudes are 1, 0.75, 0.5 and 0.25.
        float amplitude = fadeOut_ ? 1 - static_cast<float>(i - 1) / static_cast<float>(vibrato_) : 1;
        points_.push_back(strength_ * dir * amplitude);
    }
    points_.push_back(Vector3(0));
}

void ShakeRotationTweener::Apply(float eased) {
    float t = std::clamp(eased, 0.0f, 1.0f);
    if (t >= 1 || points_.size() < 2) {
        TargetTransform()->SetLocalRotation(from_);
        return;
    }
    // With vibrato_ 4 there are 6 points and 5 segments: t 0.5 gives x 2.5, halfway from point 2
    // to point 3. The cap keeps i + 1 in range if x rounds up to the last index.
    float x = t * static_cast<float>(points_.size() - 1);
    size_t i = std::min(points_.size() - 2, static_cast<size_t>(x));
    Vector3 offset = LerpUnclamped(points_[i], points_[i + 1], x - static_cast<float>(i));
    TargetTransform()->SetLocalRotation(from_ * Euler(offset));
}

}  // namespace platform
