#pragma once
#include "platform/core/FieldIO.h"
#include "platform/core/Math.h"
#include "platform/core/Resources.h"

#include <string>
#include <vector>

namespace platform {

// How far apart two clip times may be and still count as one (events on a boundary, transition ends).
inline constexpr double kClipTimeEpsilon = 1e-5;

// What a curve drives on its transform.
enum class CurveProperty { Position, Rotation, Scale };

template <>
struct EnumNames<CurveProperty> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, CurveProperty> values[] = {
        {"position", CurveProperty::Position}, {"rotation", CurveProperty::Rotation}, {"scale", CurveProperty::Scale}};
};

// One key of a curve; rotations are Euler angles in degrees.
struct PoseKeyframe {
    float time = 0;
    Vector3 value{0, 0, 0};
    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("value", value);
    }
};

// Keys of one local property of a child transform ("" is the animated object itself, "Body/Arm" descends).
struct ClipCurve {
    std::string path;
    CurveProperty property = CurveProperty::Position;
    std::vector<PoseKeyframe> keys;
    std::vector<Quaternion> rotations;  // keys as rotations, made by Prepare

    template <class V>
    void Fields(V& v) {
        v("path", path);
        v("property", property);
        v("keys", keys);
    }
};

// A named method called on the animated object's components when playback passes the time.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("function", functionName);
    }
};

// A clip's data: keyed local poses of child parts, linear between keys, and its events.
struct ClipData {
    std::string name;
    float length = 0;  // 0: the last key's or event's time (1 s for an empty clip)
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<AnimationEvent> events;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("length", length);
        v("loop", loop);
        v("curves", curves);
        v("events", events);
    }

    // Sorts keys and events, derives the length and the key rotations. Run once after reading.
    void Prepare();
    // The curve's value at a clip time (clamped to the keys).
    Vector3 SampleVector(const ClipCurve& curve, double time) const;
    Quaternion SampleRotation(const ClipCurve& curve, double time) const;
    // Clip time of an unwrapped playback time: wrapped for loops, clamped otherwise.
    double LocalTime(double time) const;
    // Appends the events that playback passes going from `from` to `to` (unwrapped clip seconds): those after
    // `from` (or at it, with includeFrom) up to and including `to`; each loop of a looping clip once.
    void CollectEvents(double from, double to, bool includeFrom, std::vector<const AnimationEvent*>& out) const;
};

// A clip stored as its own asset ("Animations/Wave" reads Animations/Wave.json).
class AnimationClip final : public DataAsset {
public:
    ClipData data;

    template <class V>
    void Fields(V& v) {
        data.Fields(v);
    }
    void OnLoaded() override;
};

// Calls each event's method on the object's components, in order, until the object is switched off or gone (or
// the sender, when given, is disabled); an event that no component receives is logged.
void SendAnimationEvents(GameObject& target, const std::vector<const AnimationEvent*>& events,
                         const Component* sender = nullptr);

// Sets a transform's local property.
void ApplyProperty(Transform& t, CurveProperty property, const Vector3& value, const Quaternion& rotation);

}  // namespace platform
