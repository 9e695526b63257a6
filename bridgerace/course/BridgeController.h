#pragma once
#include "economy/things/Thing.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

#include <map>
#include <memory>
#include <vector>

class BackPackController;
class ThingConfig;
class ThingsPositionManager;
namespace platform {
class Template;
}

// A bridge between two floors of the race, built step by step from what racers carry. Each racer has its own
// invisible wall just beyond the last step it may walk on; walking off the far end closes the bridge for it.
class BridgeController : public platform::Component {
public:
    static constexpr const char* BRIDGE_TAG = "Bridge";
    static constexpr float FLY_TIME = 0.25f;

    struct UnitData {
        platform::Ref<platform::Collider> WallCollider;
        bool Closed = false;
    };

    platform::Ref<platform::Transform> startPoint;
    platform::Ref<platform::Transform> endPoint;
    platform::Ref<platform::Collider> trigger;
    int targetCount = 10;
    platform::Template* wallPrefab = nullptr;

    template <class V>
    void Fields(V& v) {
        v("startPoint", startPoint);
        v("endPoint", endPoint);
        v("trigger", trigger);
        v("targetCount", targetCount);
        v("wallPrefab", wallPrefab);
    }

    platform::Event<BridgeController*, ThingPtr> OnThingPlaced;
    platform::Event<BridgeController*, BackPackController*> OnClosedFor;

    void Awake() override;

    platform::Transform* StartPoint() const { return startPoint.Get(); }
    platform::Transform* EndPoint() const { return endPoint.Get(); }
    int TotalThingsCount() const { return static_cast<int>(currentThings.size()); }
    const std::vector<ThingPtr>& CurrentThings() const { return currentThings; }

    // Registers the racer once, with a wall of its own that only it collides with.
    void AddUnit(BackPackController* unitBackpack);
    void CloseFor(BackPackController* unitBackpack);
    bool IsClosedFor(BackPackController* unitBackpack) const;
    // The racer's wall collider; none before the racer met the bridge.
    platform::Collider* WallOf(BackPackController* unitBackpack) const;

    int GetThingsCount(const ThingConfig* config) const;
    bool FinishedForConfig(const ThingConfig* config) const;
    bool FullyCompletedForSomeone() const;

    // Position along the bridge in steps: 0 at the start point, targetCount - 1 at the end point.
    float GetLineIndex(const platform::Vector3& forPos) const;
    platform::Vector3 GetLinePosition(int forIndex) const;
    int GetStepIndex(const platform::Vector3& forPos) const;

    void ReposeWall(BackPackController* unitBackpack);

private:
    platform::Routine UnitUpdate(platform::Ref<BackPackController> unitBackpack);
    // Puts the backpack's top thing onto step k; a step of another kind there is knocked off first.
    ThingPtr PlaceStep(BackPackController* backpack, int k);
    void OnEnter(platform::Collider* other);
    void OnExit(platform::Collider* other);

    platform::Ref<ThingsPositionManager> positionManager;
    std::vector<ThingPtr> currentThings;
    std::map<BackPackController*, platform::RoutineHandle> routines;
    std::map<BackPackController*, UnitData> walls;
    platform::Subscription enter_, exit_;
};
