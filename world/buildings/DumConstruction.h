/*
 * Declares a component that answers the construction interface mostly with fixed values, while its
 * real progress is read from the shutters it refers to. Awake and Start drive it, and the
 * shutters' events do the rest. The public fields are the ones Fields visits; the private ones are
 * run state and are not visited.
 */
#pragma once
#include "economy/constructions/IBuildableConstruction.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <vector>

class Building;
namespace platform {
class GameObject;
class Transform;
}  // namespace platform

// A dam: its water rises as its shutter buildings get built; once all are, its collider goes and the objects it
// holds are freed. It is never built or completed itself.
class DumConstruction : public platform::Component, public IBuildableConstruction {
public:
    // Seconds after Start within which a completed set of shutters opens the dam without the
    // gliding lift.
    static constexpr float OPEN_AT_ONCE_TIME = 2;

    bool buildByDefault = false;
    // Duration given to every gliding lift, however far the new level is from the old one.
    float timeToLift = 1;
    platform::Ref<platform::GameObject> selfCollider;
    platform::Ref<platform::Transform> startAnchor;
    platform::Ref<platform::Transform> finishAnchor;
    platform::Ref<platform::Transform> waterTransform;
    std::vector<platform::Ref<platform::GameObject>> objectsToActivate;
    // Empty references and buildings without a construction are skipped, so they neither hold the
    // dam shut nor count in the water's share.
    std::vector<platform::Ref<Building>> shutters;

    template <class V>
    void Fields(V& v) {
        v("buildByDefault", buildByDefault);
        v("timeToLift", timeToLift);
        v("selfCollider", selfCollider);
        v("startAnchor", startAnchor);
        v("finishAnchor", finishAnchor);
        v("waterTransform", waterTransform);
        v("objectsToActivate", objectsToActivate);
        v("shutters", shutters);
    }

    bool IsCompleted() const override { return false; }
    bool IsBuilt() const override { return false; }
    bool BuiltByDefault() const override { return buildByDefault; }
    platform::Event<>& OnBuilt() override { return onBuilt; }
    platform::Event<ThingConfig*>& OnThingPlaced() override { return onThingPlaced; }
    ThingCounts RemainsToBringThingCount() const override { return {}; }
    ThingCounts TotalThingCount() const override { return {}; }
    TokenBool& IsLocked() override { return isLocked; }
    bool IsHideaded() const override { return isHideaded; }
    void SetIsHideaded(bool value) override { isHideaded = value; }
    int QuestDestinationValue() const override { return 0; }
    int QuestCurrentValue() const override { return 0; }

    void Awake() override;
    void Start() override;

private:
    void HoldObjects(bool hold);
    void SetWaterLevel(bool immediately);
    void CheckBuilt();
    void OpenAtOnce();

    // Set in Start only when buildByDefault is off; CheckBuilt, its one reader, is reached only
    // through subscriptions made after that.
    float initialTime = 0;
    TokenBool isLocked{false, TokenBool::ResultCalculationType::OR};
    bool isHideaded = false;
    platform::Event<> onBuilt;
    platform::Event<ThingConfig*> onThingPlaced;
    // The callbacks capture this, so they must not stay subscribed longer than the dam lives; the
    // handles are held here for that.
    std::vector<platform::Subscription> shutterSubscriptions;
};
