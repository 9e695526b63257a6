#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/tween/AnimationCurve.h"

#include <functional>
#include <memory>

class BackPackController;
class BaseQuest;
class IInLandscapeZone;
class MiningUnit;
class LandscapeZoneConfig;
class LandscapeZonesAnchorSearcher;
class UnitMovementStatesController;
namespace platform {
class SpriteRenderer;
}

// The flat arrow at the player's feet that turns toward the active quest's target: it fades in while the target
// is far, out once the player is there, and has the quest aim it again every few seconds as targets move. A player
// who stands at a mining zone with no block in reach is shown the zone's nearest block instead.
class DestinationArrow : public platform::Component {
public:
    platform::Vector3 groundOffset{0, 0.05f, 0};
    platform::Ref<platform::SpriteRenderer> selfSprite;
    float appearingTime = 0.5f;   // seconds of a fade
    float sqrDistanceToHide = 1;  // squared distance to the target under which the arrow hides
    float lerpSpeed = 2;          // turning rate
    platform::AnimationCurve showEase;
    float scaleAngle = 30;  // degrees off the world forward axis within which the arrow grows
    platform::Vector3 scaleOnAngle{0.3f, 0.3f, 0.3f};
    float autoDelay = 2.5f;       // seconds between re-aims
    float nextAutoDelayTime = 0;  // seconds until the next re-aim
    // Seconds of standing at a mining zone with no block in reach before the arrow shows the nearest block.
    static constexpr float OUT_OF_REACH_DELAY = 1;

    template <class V>
    void Fields(V& v) {
        v("groundOffset", groundOffset);
        v("selfSprite", selfSprite);
        v("appearingTime", appearingTime);
        v("sqrDistanceToHide", sqrDistanceToHide);
        v("lerpSpeed", lerpSpeed);
        v("showEase", showEase);
        v("scaleAngle", scaleAngle);
        v("scaleOnAngle", scaleOnAngle);
        v("autoDelay", autoDelay);
    }

    DestinationArrow();
    ~DestinationArrow() override;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void SetQuest(BaseQuest* quest);
    void SetTarget(platform::Transform* newTarget, LandscapeZoneConfig* zoneConfig, bool alwaysShowValue);
    void Hide(const std::function<void()>& onComplete);
    void Deactivate();
    void Show(bool forcefully);
    void ForcefullyHide();
    void SetCustomNextAutoDelay(float value) { nextAutoDelayTime = value; }
    void StopShowRoutine();

    BaseQuest* ActiveQuest() const { return activeQuest; }
    platform::Transform* Target() const { return target.Get(); }
    LandscapeZoneConfig* TargetZone() const { return targetZone; }
    bool IsShown() const { return isShowed; }
    bool IsHiddenForcefully() const { return isHiddenForcefully; }
    bool AlwaysShow() const { return alwaysShow; }
    bool AimsAtBlockOutOfReach() const { return aimsAtBlock; }

private:
    platform::Routine FadeIn();
    platform::Routine GrowIn();
    void FadeTo(float alpha, const std::function<void()>& onComplete);
    void FadeOut(const std::function<void()>& onComplete);
    void OnPveChanged();
    void Unsubscribe();
    bool InMonsterZone() const;
    // Aims at the nearest block while the player stands at a mining zone with none in reach; false otherwise, the
    // quest's own aim then coming back.
    bool FollowBlockOutOfReach();

    BaseQuest* activeQuest = nullptr;
    platform::Ref<platform::Transform> unit;
    platform::Ref<platform::Transform> target;
    LandscapeZoneConfig* targetZone = nullptr;
    platform::Ref<IInLandscapeZone> playerZone;
    platform::Ref<UnitMovementStatesController> statesController;
    platform::Ref<MiningUnit> miner;
    platform::Ref<BackPackController> backpack;
    platform::Ref<platform::GameObject> blockMarker;
    float outOfReachTime = 0;
    bool aimsAtBlock = false;
    std::unique_ptr<LandscapeZonesAnchorSearcher> zonesSearcher;
    bool alwaysShow = false;
    bool isShowed = true;
    bool isHiddenForcefully = false;
    platform::RoutineHandle showRoutine;
    platform::RoutineHandle growRoutine;
    platform::Subscription zoneChanged;
    platform::Subscription pveChanged;
};
