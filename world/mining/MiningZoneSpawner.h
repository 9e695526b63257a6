#pragma once
#include "platform/core/Component.h"
#include "world/mining/IMiningObject.h"
#include "world/mining/IMiningZone.h"

#include <set>
#include <vector>

namespace platform {
class Template;
}
class UserUnit;

// Keeps count mining objects standing on the points of the spawn-point provider of its object, made from its
// templates; a worn-out one is replaced at once, on a point away from the player when there is one.
class MiningZoneSpawner : public platform::Component, public IMiningZone {
public:
    struct SpawnedObject {
        platform::Ref<IMiningObject> MiningObject;
        int PositionIndex = -1;
    };

    int count = 3;
    std::vector<platform::Template*> zonePrefabs;
    std::vector<platform::Ref<Building>> dependentBuildings;
    bool ignoredByBots = false;
    float userSpawnLockRadius = 5;

    template <class V>
    void Fields(V& v) {
        v("count", count);
        v("zonePrefabs", zonePrefabs);
        v("dependentBuildings", dependentBuildings);
        v("ignoredByBots", ignoredByBots);
        v("userSpawnLockRadius", userSpawnLockRadius);
    }

    void Awake() override;

    // IMiningZone.
    bool CanMine() const override { return !currentZones.empty(); }
    platform::GameObject* SceneObject() const override { return gameObject(); }
    const std::unordered_set<ThingConfig*>& ExpectedThings() const override { return expectedThings; }
    bool IsEmpty() const override { return currentZones.empty(); }
    bool IgnoredByBots() const override { return ignoredByBots; }
    platform::Event<IMiningZone*>& OnChange() override { return onChange; }
    platform::Event<const MiningResult&>& OnMined() override { return onMined; }
    NearestBlock GetNearest(const platform::Vector3& forPos, float maxDistance) override;
    MiningResult Mine(MiningUnit* forUnit, int multiplier, float miningRange) override;
    int RemoveCount(MiningUnit* forUnit, ThingConfig* thingConfig, int maxCount) override;
    const std::vector<platform::Ref<Building>>& DependentBuildings() const override { return dependentBuildings; }

    // Drops the worn-out objects and fills up to count.
    virtual void CheckZones();
    // Places one object; false when nothing was placed.
    bool SpawnNewOne();
    void UpdateAvailableThings();
    void UpdateTrigger();

    const std::vector<SpawnedObject>& CurrentZones() const { return currentZones; }
    const std::vector<platform::Vector3>& CurrentPositionsMap() const { return currentPositionsMap; }
    const std::set<int>& ReservedIndexes() const { return reservedIndexes; }

protected:
    // Reads the points and clamps count; logs a spawner that can place nothing.
    void ReadPoints();
    virtual void FillAtCreation() { CheckZones(); }
    // Whether an object goes to the spawner's own position when every point is taken.
    virtual bool PlacesWithoutFreePoint() const { return true; }
    void RemoveWornOut();
    void OnChangeObject(IMiningObject* object);
    UserUnit* Player();
    int Standing() const { return static_cast<int>(currentZones.size()); }

    std::vector<SpawnedObject> currentZones;
    std::vector<platform::Vector3> currentPositionsMap;
    std::set<int> reservedIndexes;
    platform::Ref<UserUnit> userUnit;
    platform::Event<IMiningZone*> onChange;
    platform::Event<const MiningResult&> onMined;
    std::unordered_set<ThingConfig*> expectedThings;
    std::vector<platform::Subscription> subscriptions;
};
