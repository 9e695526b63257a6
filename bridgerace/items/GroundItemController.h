#pragma once
#include "bridgerace/items/GroundItemPickUpUnit.h"
#include "bridgerace/items/GroundItemZone.h"
#include "economy/things/Thing.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <map>
#include <vector>

class BridgeController;
class GroundItemPickUpUnit;
class GroundItemZone;
class ThingConfig;
class ThingsPositionManager;

// Follows the things on the race's floors, puts a new one back into its zone once one is used or destroyed,
// lays the things a knocked-over racer loses on the floor as a neutral kind, and runs the pick-up every frame.
class GroundItemController : public platform::Component {
public:
    void OnDestroy() override;
    struct TrackedThingInfo {
        const ThingConfig* OriginalThingConfig = nullptr;
        platform::Ref<GroundItemZone> Zone;
        ThingPtr Thing;
        platform::Subscription destroyed;
    };

    ThingConfig* universalThing = nullptr;
    float dropHeight = 0.4f;
    float dropScale = 0.75f;

    template <class V>
    void Fields(V& v) {
        v("universalThing", universalThing);
        v("dropHeight", dropHeight);
        v("dropScale", dropScale);
    }

    platform::Event<ThingPtr, ThingPtr> OnThingReplaced;

    void Awake() override;
    void Update() override { UpdatePickUp(); }

    void UpdatePickUp();
    void AddPickUpUnit(GroundItemPickUpUnit* unit);
    void RemovePickUpUnit(GroundItemPickUpUnit* unit);
    void DropThing(const ThingPtr& thing);
    ThingPtr ReplaceThing(const ThingPtr& thing, const ThingConfig* newType);
    void ReplaceAll(const ThingConfig* from, const ThingConfig* to);

    void OnNewThing(GroundItemZone* zone, const ThingPtr& newThing);
    void OnBeforeDestroyThing(Thing* thing);
    void BridgeOnOnThingPlaced(BridgeController* bridge, const ThingPtr& thing);

    const std::vector<platform::Ref<GroundItemZone>>& Zones() const { return zones; }
    const std::vector<ThingPtr>& DropedItems() const { return dropedItems; }
    bool IsFollowed(const Thing* thing) const { return things.contains(thing); }

private:
    void Follow(const ThingPtr& thing, const ThingConfig* original, GroundItemZone* zone);
    // The zone puts a new thing of the followed kind back; the thing is no longer followed.
    void GiveBack(Thing* thing);

    platform::Ref<ThingsPositionManager> positionManager;
    std::vector<platform::Ref<GroundItemZone>> zones;
    std::vector<platform::Ref<GroundItemPickUpUnit>> units;
    std::map<const Thing*, TrackedThingInfo> things;
    std::vector<ThingPtr> dropedItems;
    std::vector<platform::Subscription> subscriptions_;
};
