#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/tween/AnimationCurve.h"

#include <functional>
#include <map>

class LandscapeZoneConfig;
class OnTriggerObserver;
class PlayerMovement;
class SoundEventConfig;
namespace platform {
class Collider;
class Template;
class Transform;
}  // namespace platform

// The sled hill of a sled-hill building: a way down and a way up between two zones. A unit allowed on sled hills
// that walks into a way's trigger is drawn to its start, sits on the sled waiting there, rides it to the end, and
// steps off to the finish in the way's exit zone; its movement updates are held for the whole ride. The sleds wait
// once the building is built. The player's ride plays its sound as the sled starts.
class SledHill : public platform::Component {
public:
    enum class State : int32_t {
        NoN = 0,
        ToDownPrepare = 10,
        ToDownProgress = 20,
        ToDownEnding = 30,
        ToUpPrepare = 110,
        ToUpProgress = 120,
        ToUpEnding = 130
    };

    // One of the two ways, with its points, times and easing.
    struct Way {
        platform::Ref<OnTriggerObserver> trigger;
        float prepareDuration = 0.5f;
        float progressDuration = 1;
        float endingDuration = 0.4f;
        platform::Ref<platform::Transform> start;
        platform::Ref<platform::Transform> end;
        platform::Ref<platform::Transform> finish;
        platform::AnimationCurve curve = platform::AnimationCurve::Linear(0, 0, 1, 1);
        LandscapeZoneConfig* exitZone = nullptr;
    };

    platform::Template* slidePrefab = nullptr;
    SoundEventConfig* rideSound = nullptr;  // the player's ride, as his sled starts
    Way down;
    Way up{};

    template <class V>
    void Fields(V& v) {
        v("slidePrefab", slidePrefab);
        v("rideSound", rideSound);
        v("toDownTrigger", down.trigger);
        v("toDownPrepareDuration", down.prepareDuration);
        v("toDownProgressDuration", down.progressDuration);
        v("toDownEndingDuration", down.endingDuration);
        v("toDownStart", down.start);
        v("toDownEnd", down.end);
        v("toDownFinish", down.finish);
        v("movingDownCurve", down.curve);
        v("movingDownExitZoneConfig", down.exitZone);
        v("toUpTrigger", up.trigger);
        v("toUpPrepareDuration", up.prepareDuration);
        v("toUpProgressDuration", up.progressDuration);
        v("toUpEndingDuration", up.endingDuration);
        v("toUpStart", up.start);
        v("toUpEnd", up.end);
        v("toUpFinish", up.finish);
        v("movingUpCurve", up.curve);
        v("movingUpExitZoneConfig", up.exitZone);
    }

    LandscapeZoneConfig* DownExitZone() const { return down.exitZone; }
    LandscapeZoneConfig* UpExitZone() const { return up.exitZone; }
    platform::Transform* GetClosestAnchor(LandscapeZoneConfig* config) const;
    State StateOf(const platform::Transform* unit) const;
    bool IsInited() const { return isInited; }
    platform::Transform* WaitingSlide(bool toDown) const { return toDown ? toDownSlide.Get() : toUpSlide.Get(); }

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Init();

private:
    struct Ride {
        platform::Ref<platform::Transform> unit;
        platform::Ref<PlayerMovement> movement;
        platform::Ref<platform::Transform> slide;
        State state = State::NoN;
    };
    bool IsDown(const Way& way) const { return &way == &down; }
    platform::Ref<platform::Transform>& WaitingOf(const Way& way) { return IsDown(way) ? toDownSlide : toUpSlide; }
    void OnEnter(Way& way, platform::Collider* other);
    void CreateSlide(Way& way);
    void Prepare(Way& way, Ride& ride);
    void Progress(Way& way, Ride& ride);
    void Ending(Way& way, Ride& ride);
    void CompleteAll(Ride& ride);
    // Steps to run later on the ride of the unit, when both the hill and the unit are still there.
    template <class F>
    std::function<void()> Later(const platform::Transform* unit, F step);
    platform::Routine SyncSlide(const platform::Transform* unit);

    std::map<const platform::Transform*, Ride> currentStates;
    platform::Ref<platform::Transform> toDownSlide;
    platform::Ref<platform::Transform> toUpSlide;
    bool isInited = false;
    platform::Subscription downEnter_;
    platform::Subscription upEnter_;
    platform::Subscription built_;
};
