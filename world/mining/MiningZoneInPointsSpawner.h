/*
 * Declares a mining zone component split into authored setup and live state. Fields lists the
 * setup: marker transforms with their templates, the fill rate, the dependent buildings and two
 * flags. At run time a slot record carries its position, its templates and the object now standing
 * there. One canMine flag answers both CanMine and IsEmpty, so the two can't disagree, and other
 * code follows the zone through the onChange and onMined events.
 */
#pragma once
#include "platform/core/Component.h"
#include "world/mining/IMiningObject.h"
#include "world/mining/IMiningZone.h"

#include <vector>

namespace platform {
class Template;
}

// Keeps a share of authored marker points filled with mining objects, each point from its own templates; a worn-out
// object is replaced at once on a random free point. May report itself not minable until its dependent buildings
// are built, for bots and quests; the player mines it all the same.
class MiningZoneInPointsSpawner : public platform::Component, public IMiningZone {
public:
    // One authored entry: its points all share the same template list, so points that need
    // different objects belong in separate entries.
    struct SpawnInfo {
        std::vector<platform::Ref<platform::Transform>> Points;
        std::vector<platform::Template*> MiningObjectPrefabs;

        template <class V>
        void Fields(V& v) {
            v("Points", Points);
            v("MiningObjectPrefabs", MiningObjectPrefabs);
        }
    };

    // Live record of one slot. It holds a plain position and its own template list, so picking a
    // replacement needs neither the marker transform nor the SpawnInfo it came from.
    struct SpawnPointData {
        platform::Vector3 Position{0};
        std::vector<platform::Template*> MiningObjectPrefabs;
        platform::Ref<IMiningObject> CurrentMiningObject;
        platform::Subscription Subscription;
    };

    float fillRate = 0.5f;
    std::vector<SpawnInfo> spawnInfos;
    std::vector<platform::Ref<Building>> dependentBuildings;
    bool ignoredByBots = false;
    bool canMineOnlyWithDependent = false;

    template <class V>
    void Fields(V& v) {
        v("fillRate", fillRate);
        v("spawnInfos", spawnInfos);
        v("dependentBuildings", dependentBuildings);
        v("ignoredByBots", ignoredByBots);
        v("canMineOnlyWithDependent", canMineOnlyWithDependent);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // IMiningZone.
    bool CanMine() const override { return canMine; }
    platform::GameObject* SceneObject() const override { return gameObject(); }
    const std::unordered_set<ThingConfig*>& ExpectedThings() const override { return expectedThings; }
    // Follows the flag, not the objects: the zone counts as empty whenever canMine is off, even
    // with objects standing on its points. The flag starts false, so this is also the answer
    // before it is first set.
    bool IsEmpty() const override { return !canMine; }
    bool IgnoredByBots() const override { return ignoredByBots; }
    platform::Event<IMiningZone*>& OnChange() override { return onChange; }
    platform::Event<const MiningResult&>& OnMined() override { return onMined; }
    NearestBlock GetNearest(const platform::Vector3& forPos, float maxDistance) override;
    MiningResult Mine(MiningUnit* forUnit, int multiplier, float miningRange) override;
    int RemoveCount(MiningUnit* forUnit, ThingConfig* thingConfig, int maxCount) override;
    const std::vector<platform::Ref<Building>>& DependentBuildings() const override { return dependentBuildings; }

    void InitSpawnPoints();
    void RespawnToRate();
    int CalculateExistCount() const;
    void CheckPoints();
    void UpdateCanMine();
    void UpdateAvailableThings();
    void UpdateTrigger();

    const std::vector<SpawnPointData>& SpawnPoints() const { return spawnPoints; }

private:
    void OnChangeObject(IMiningObject* object);

    std::vector<SpawnPointData> spawnPoints;
    bool canMine = false;
    platform::Event<IMiningZone*> onChange;
    platform::Event<const MiningResult&> onMined;
    std::unordered_set<ThingConfig*> expectedThings;
    std::vector<platform::Subscription> builtSubscriptions;
};
