#pragma once
#include "economy/things/Thing.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <optional>
#include <vector>

class BackPackController;
class BridgeController;
class GroundItemController;
class GroundItemPickUpUnit;
class ThingConfig;
class ThingsPositionManager;

// A floor of the race: one slot per point of the spawn-point zone on the same object, each slot reserved for one
// kind and holding at most one thing of it.
class GroundItemZone : public platform::Component {
public:
    struct StartSpawnInfo {
        float Factor = 0;
        ThingConfig* Thing = nullptr;

        template <class V>
        void Fields(V& v) {
            v("Factor", Factor);
            v("Thing", Thing);
        }
    };
    struct PositionInfo {
        platform::Vector3 Position{0};
        const ThingConfig* TargetThing = nullptr;
        ThingPtr CurrentThing;
    };

    std::vector<StartSpawnInfo> startSpawns;
    std::vector<platform::Ref<BridgeController>> exitBridges;
    std::vector<platform::Ref<BridgeController>> enterBridges;
    float factorForEnterUnits = 0.2f;
    float thingScale = 0.75f;

    template <class V>
    void Fields(V& v) {
        v("startSpawns", startSpawns);
        v("exitBridges", exitBridges);
        v("enterBridges", enterBridges);
        v("factorForEnterUnits", factorForEnterUnits);
        v("thingScale", thingScale);
    }

    platform::Event<GroundItemZone*, ThingPtr> OnNewThing;

    void Awake() override;
    void Start() override;

    const std::vector<platform::Ref<BridgeController>>& ExitBridges() const { return exitBridges; }
    const std::vector<platform::Ref<BridgeController>>& EnterBridges() const { return enterBridges; }
    const std::vector<PositionInfo>& AllPositions() const { return allPositions; }

    void StartSpawn();
    // Fills a random qualifying slot: a free one when inEmptySlots, or an empty one reserved for the kind.
    ThingPtr SpawnItem(const ThingConfig* thingToSpawn, bool inEmptySlots);
    ThingPtr SpawnItem(const ThingConfig* thingToSpawn, int index);
    // Hands the zone's things within reach to the racer.
    void UpdatePickUp(GroundItemPickUpUnit* unit);
    void ReplaceAll(const ThingConfig* from, const ThingConfig* to);
    void OnThingReplaced(const ThingPtr& oldThing, const ThingPtr& newThing);
    void BridgeOnOnClosedFor(BridgeController* bridge, BackPackController* unitBackpack);

    int CountOf(const ThingConfig* thingConfig) const;
    bool HasThingsOfConfig(const ThingConfig* config) const;
    std::optional<int> GetClosestThingInfo(const ThingConfig* config, const platform::Vector3& point) const;
    std::optional<int> GetRandomThingInfo(const ThingConfig* config) const;
    float GetClosestDistance(const platform::Vector3& point) const;
    const PositionInfo& Slot(int index) const { return allPositions[index]; }

private:
    platform::Ref<ThingsPositionManager> positionManager;
    platform::Ref<GroundItemController> groundItemController;
    std::vector<PositionInfo> allPositions;
    std::vector<platform::Subscription> subscriptions_;
};
