/*
 * Holds keys in time order and blends the two keys around a time with cubic Hermite weights. The
 * constructor sorts and AddKey inserts in place, because the binary searches in Evaluate and
 * AddKey depend on that order. ReadJson collects keys in a separate list and replaces the curve
 * only after the last one has parsed.
 */
#include "platform/tween/AnimationCurve.h"

#include "platform/core/FieldIO.h"

#include <algorithm>
#include <cmath>

namespace platform {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // A stable sort keeps keys of equal time in the order given. Such duplicates are accepted
    // here, though AddKey refuses them.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below; a single key reads as valueStart everywhere.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}});
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    // Both inner tangents equal the slope, which makes the Hermite segment straight: (0, 10) to
    // (2, 20) has slope 5. The outer tangents stay 0 because Evaluate does not use them.
    return AnimationCurve({Keyframe{timeStart, valueStart, 0, slope}, Keyframe{timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe{timeStart, value, 0, 0}, Keyframe{timeEnd, value, 0, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}});
    return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}, Keyframe{timeEnd, valueEnd, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Finds the first key later than time. For a time strictly between the end keys it is neither
    // the first key nor the end, so both neighbours exist. With keys at 0, 1, 1 and 2, time 1
    // takes the second of the equal keys as its left one.
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    // An infinite tangent makes the segment a step that holds the left key's value.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    // s runs from 0 to 1 within the segment, and tangents are multiplied by span because they are
    // slopes per unit of time. Keys (0, 0) and (2, 10) with flat tangents give s = 0.5, h01 = 0.5
    // and a result of 5 at time 1.
    float s = (time - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at =
        std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    // lower_bound gives the first key not earlier than the new one, so a key at the same time can
    // only be here.
    if (at != keys_.end() && at->time == key.time) return -1;
    auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

namespace {

bool ReadNumber(const Json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
}

bool ReadKey(const Json& j, Keyframe& key) {
    if (j.is_array()) {
        if (j.size() != 2 && j.size() != 4) return false;
        if (!ReadNumber(j[0], key.time) || !ReadNumber(j[1], key.value)) return false;
        if (j.size() == 4) return ReadNumber(j[2], key.inTangent) && ReadNumber(j[3], key.outTangent);
        return true;
    }
    if (!j.is_object() || !j.contains("time") || !j.contains("value")) return false;
    if (!ReadNumber(j["time"], key.time) || !ReadNumber(j["value"], key.value)) return false;
    // A tangent may be left out and then stays 0, but one that is present and not a number rejects
    // the key.
    if (j.contains("inTangent") && !ReadNumber(j["inTangent"], key.inTangent)) return false;
    if (j.contains("outTangent") && !ReadNumber(j["outTangent"], key.outTangent)) return false;
    return true;
}

}  // namespace

void AnimationCurve::ReadJson(const Json& json, ReadContext& context) {
    const Json* list = &json;
    if (json.is_object() && json.contains("keys")) list = &json["keys"];
    if (!list->is_array()) {
        context.Error("a curve is an array of keys");
        return;
    }
    std::vector<Keyframe> keys;
    for (const Json& k : *list) {
        Keyframe key;
        if (!ReadKey(k, key)) {
            context.Error(fmt::format("bad curve key {}", JsonPreview(k)));
            return;  // the curve keeps its previous keys
        }
        keys.push_back(key);
    }
    *this = AnimationCurve(std::move(keys));
}

Json AnimationCurve::WriteJson() const {
    Json out = Json::array();
    // Writes the named form with all four members, which ReadKey accepts.
    for (const Keyframe& k : keys_)
        out.push_back(
            Json{{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}});
    return out;
}

}  // namespace platform
