#pragma once
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "quests/planning/CollectResourceQuestResult.h"
#include "quests/planning/CollectResourcesContext.h"

#include <map>
#include <optional>
#include <vector>

class BackPackController;
class Building;
class DestinationArrow;
class FactoryController;
class IMiningZone;
class LandscapeZoneConfig;
class MiningController;
class ThingConfig;

// Finds where the player can get a kind of thing now (a factory that makes it, or a block of a mining zone) and
// where the arrow should point; follows the backpack, the chosen factory and the chosen zone, and raises
// OnActiveZoneChanged when the answer may have changed.
class CollectResourcesQuestHelper {
public:
    CollectResourcesQuestHelper();
    ~CollectResourcesQuestHelper();
    CollectResourcesQuestHelper(const CollectResourcesQuestHelper&) = delete;
    CollectResourcesQuestHelper& operator=(const CollectResourcesQuestHelper&) = delete;

    std::optional<CollectResourceQuestResult> GetThingClosestTargetTransform(ThingConfig* config,
                                                                             CollectResourcesContext& context);
    std::optional<CollectResourceQuestResult> GetQuestTarget(ThingConfig* config);
    bool SetTargetToClosestThing(ThingConfig* config, DestinationArrow* destinationArrow,
                                 CollectResourcesContext& context);
    void Destroy();

    BackPackController* BackPack() const { return backPackController.Get(); }
    platform::Transform* AnchorTransform();

    platform::Event<> OnActiveZoneChanged;

private:
    // Records the nearest zone that yields the kind, else the factories that make it; true for factories.
    bool RecordSource(ThingConfig* config);
    std::vector<FactoryController*> FindFactories(ThingConfig* config) const;
    FactoryController* Nearest(const std::vector<platform::Ref<FactoryController>>& factories) const;
    LandscapeZoneConfig* GetFactoryZoneConfig(FactoryController* factory) const;
    static LandscapeZoneConfig* ZoneOf(platform::GameObject* object);
    platform::Vector3 PlayerPosition() const;
    void Follow(FactoryController* factory);
    void Follow(IMiningZone* zone);
    std::optional<CollectResourceQuestResult> MarkerAt(const platform::Vector3& position, LandscapeZoneConfig* zone);
    IMiningZone* FirstZoneWithBlock(ThingConfig* config, platform::Vector3* block);

    std::map<ThingConfig*, std::vector<platform::Ref<FactoryController>>> activeFactories;
    std::map<ThingConfig*, platform::Ref<IMiningZone>> activeMinerZones;
    std::vector<platform::Ref<Building>> buildings;
    platform::Ref<platform::Transform> UnitTransform;
    platform::Ref<IMiningZone> lastMiningZone;
    platform::Ref<FactoryController> lastFactory;
    platform::Ref<BackPackController> backPackController;
    platform::Ref<MiningController> miningController;
    platform::Ref<platform::Transform> anchorTransform;
    platform::Subscription added, removed, unpacking, produced, zoneChanged;
};
