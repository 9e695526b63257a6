#pragma once
#include "platform/core/Json.h"

#include <vector>

namespace platform {

class ReadContext;

// One key of a curve: the value at a time, with the slopes on either side.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A keyframed curve: cubic Hermite between keys, the end keys' values outside them; an empty curve reads 0.
// Authored in JSON as an array of keys, each {"time", "value", "inTangent", "outTangent"} or [time, value] /
// [time, value, inTangent, outTangent]; {"keys": [...]} is read the same way.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line through two points, flat outside them.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // An S-curve with flat ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;
    // Inserts a key in time order; -1 when a key already sits at that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    void ReadJson(const Json& json, ReadContext& context);
    Json WriteJson() const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace platform
