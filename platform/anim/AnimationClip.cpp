/*
 * Samples keyframed curves, finds the events that a step of time passes and sends them to an
 * object. OnLoaded runs Prepare first, because sampling and event collection rely on its sorted
 * keys, its rotations and a positive length. LocalTime folds a playing time into the clip, while
 * CollectEvents takes unfolded times so that it can tell one loop from the next.
 */
#include "platform/anim/AnimationClip.h"

#include "platform/core/Log.h"
#include "platform/core/Registration.h"

#include <algorithm>
#include <cmath>

namespace platform {

BLOCKYARD_REGISTER(AnimationClip);

namespace {
// Frame times are summed from floats; points closer than this count as reached.
// A frame longer than this many loops of a clip fires the events of the last loops only.
constexpr int kMaxLoopsPerFrame = 64;

// Index of the last key at or before the time, and the blend toward the next one.
std::pair<size_t, float> FindSpan(const std::vector<PoseKeyframe>& keys, double time) {
    // A blend of 0 tells the samplers to use key i alone, so they never read a key past the end.
    if (keys.size() < 2 || time <= keys.front().time) return {0, 0.0f};
    if (time >= keys.back().time) return {keys.size() - 1, 0.0f};
    // The checks above guarantee a key on each side of the time. Keys at 0, 1 and 3 with time 2
    // give index 1 and blend 0.5.
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](double t, const PoseKeyframe& k) { return t < static_cast<double>(k.time); });
    size_t i = static_cast<size_t>(it - keys.begin()) - 1;
    float span = keys[i + 1].time - keys[i].time;
    float blend = span > 0 ? static_cast<float>((time - keys[i].time) / span) : 0.0f;
    return {i, blend};
}
}  // namespace

void ClipData::Prepare() {
    float last = 0;
    for (auto& c : curves) {
        // The stable sort keeps keys of equal time in their stored order. Rotations are rebuilt
        // after it because they share the keys' indices.
        std::stable_sort(c.keys.begin(), c.keys.end(),
                         [](const PoseKeyframe& a, const PoseKeyframe& b) { return a.time < b.time; });
        c.rotations.clear();
        for (const auto& k : c.keys)
            c.rotations.push_back(Euler(k.value));
        if (!c.keys.empty()) last = std::max(last, c.keys.back().time);
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    if (!events.empty()) last = std::max(last, events.back().time);
    // A positive length is kept; otherwise the last key or event sets it, or 1 when there is none
    // above zero. Looping divides by it, so it must not stay zero.
    if (length <= 0) length = last > 0 ? last : 1.0f;
}

Vector3 ClipData::SampleVector(const ClipCurve& curve, double time) const {
    if (curve.keys.empty()) return Vector3(0);
    auto [i, blend] = FindSpan(curve.keys, time);
    if (blend <= 0) return curve.keys[i].value;
    return glm::mix(curve.keys[i].value, curve.keys[i + 1].value, blend);
}

Quaternion ClipData::SampleRotation(const ClipCurve& curve, double time) const {
    if (curve.rotations.empty()) return IdentityRotation();
    auto [i, blend] = FindSpan(curve.keys, time);
    if (blend <= 0) return curve.rotations[i];
    return glm::slerp(curve.rotations[i], curve.rotations[i + 1], blend);
}

double ClipData::LocalTime(double time) const {
    double len = length;
    if (loop) {
        double t = std::fmod(time, len);
        // fmod keeps the sign of the time: -0.25 in a loop of length 1 gives -0.25, moved up to
        // 0.75.
        return t < 0 ? t + len : t;
    }
    return std::clamp(time, 0.0, len);
}

void ClipData::CollectEvents(double from, double to, bool includeFrom, std::vector<const AnimationEvent*>& out) const {
    if (events.empty() || to < from) return;
    auto passed = [&](double t) {
        // The start is left out unless asked for, so an event on the border of two steps fires
        // once: at 0.5 it belongs to the step 0 to 0.5, not to 0.5 to 1.
        bool afterFrom = includeFrom ? t >= from - kClipTimeEpsilon : t > from + kClipTimeEpsilon;
        return afterFrom && t <= to + kClipTimeEpsilon;
    };
    if (!loop) {
        for (const auto& e : events)
            if (passed(e.time)) out.push_back(&e);
        return;
    }
    double len = length;
    // Finds the loops the step touches. With length 2, a step from 1.5 to 4.5 touches loops 0 to
    // 2, and an event at 1 is tried at 1, 3 and 5; only 3 passes.
    long first = static_cast<long>(std::floor((from - kClipTimeEpsilon) / len));
    long last = static_cast<long>(std::floor((to + kClipTimeEpsilon) / len));
    first = std::max(first, last - kMaxLoopsPerFrame);
    for (long k = first; k <= last; ++k)
        for (const auto& e : events)
            if (passed(k * len + e.time)) out.push_back(&e);
}

void AnimationClip::OnLoaded() {
    if (data.name.empty()) data.name = Name();
    data.Prepare();
}

void SendAnimationEvents(GameObject& target, const std::vector<const AnimationEvent*>& events,
                         const Component* sender) {
    // A receiver may destroy or disable the target or the sender, so both are checked again before
    // each event, and the remaining events are dropped if either is gone or inactive.
    Ref<GameObject> alive(&target);
    Ref<Component> senderAlive(const_cast<Component*>(sender));
    for (const AnimationEvent* e : events) {
        if (!alive || !target.activeInHierarchy()) return;
        if (sender && (!senderAlive || !sender->isActiveAndEnabled())) return;
        if (!target.SendMessage(e->functionName))
            Log::Error("AnimationEvent \"{}\" on \"{}\" has no receiver", e->functionName, target.Name());
    }
}

// Rotation reads only the quaternion; position and scale read only the vector.
void ApplyProperty(Transform& t, CurveProperty property, const Vector3& value, const Quaternion& rotation) {
    switch (property) {
        case CurveProperty::Position:
            t.SetLocalPosition(value);
            break;
        case CurveProperty::Rotation:
            t.SetLocalRotation(rotation);
            break;
        case CurveProperty::Scale:
            t.SetLocalScale(value);
            break;
    }
}

}  // namespace platform
