/*
 * Fills a zone with mining objects and refills it as they wear out. Awake reads the points, places
 * the first objects and registers the zone with the MiningController; after that, an object's
 * change event leads through OnChangeObject to CheckZones, which removes worn-out entries and
 * spawns until count is reached. currentZones and reservedIndexes have to change together: an
 * entry holds the index of the point it occupies, or -1 when it was placed at the spawner's own
 * position.
 */
#include "world/mining/MiningZoneSpawner.h"

#include "frame/helpers/MathHelper.h"
#include "frame/states/InGameContext.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "player/units/UserUnit.h"
#include "world/buildings/Building.h"
#include "world/mining/ISpawnZone.h"
#include "world/mining/MiningController.h"
#include "world/mining/MiningObjectsHelper.h"

#include <algorithm>

BLOCKYARD_REGISTER(MiningZoneSpawner);

using platform::Vector3;

namespace {

IMiningObject* ObjectOfSpawned(const MiningZoneSpawner::SpawnedObject& entry) {
    return entry.MiningObject.Get();
}

}  // namespace

void MiningZoneSpawner::Awake() {
    // The points come first: FillAtCreation needs count already clamped to them, and the trigger
    // is fitted around them.
    ReadPoints();
    userUnit = InGameContext::Find<UserUnit>();
    FillAtCreation();
    UpdateAvailableThings();
    if (auto* controller = InGameContext::Find<MiningController>()) controller->AddZone(this);
    UpdateTrigger();
}

void MiningZoneSpawner::ReadPoints() {
    currentPositionsMap.clear();
    if (auto* provider = GetComponent<ISpawnZone>())
        if (auto points = provider->GetSpawnPoints()) currentPositionsMap = std::move(*points);
    // At most one object per point: count 5 with 3 points becomes 3, and with no points it becomes
    // 0, so CheckZones asks for nothing.
    count = std::clamp(count, 0, static_cast<int>(currentPositionsMap.size()));
    if (currentPositionsMap.empty())
        platform::Log::Error("Spawner {0} has no spawn points: it places nothing", gameObject()->Name());
    else if (zonePrefabs.empty())
        platform::Log::Error("Spawner {0} has no templates: it places nothing", gameObject()->Name());
}

// The player is created after the zones of its scene, so it is looked up again until found.
UserUnit* MiningZoneSpawner::Player() {
    if (!userUnit) userUnit = InGameContext::Find<UserUnit>();
    return userUnit.Get();
}

bool MiningZoneSpawner::SpawnNewOne() {
    if (zonePrefabs.empty()) return false;
    Vector3 position = transform()->position();
    int chosen = -1;
    const int points = static_cast<int>(currentPositionsMap.size());
    if (points > 0) {
        UserUnit* player = Player();
        const Vector3 playerPosition = player ? player->transform()->position() : Vector3(0);
        // Squared to match SqrDistance, so a radius of 5 is compared as 25.
        const float lock = userSpawnLockRadius * userSpawnLockRadius;
        int fallback = -1;
        // A random start with wrap-around visits each point at most once: 4 points from start 2
        // are tried as 2, 3, 0, 1.
        const int start = platform::Random::Range(0, points);
        for (int step = 0; step < points; ++step) {
            const int index = (start + step) % points;
            if (reservedIndexes.contains(index)) continue;
            if (!player || MathHelper::SqrDistance(playerPosition, currentPositionsMap[index]) >= lock) {
                chosen = index;
                break;
            }
            // Free but too close to the player; used only if no free point lies outside the
            // radius.
            fallback = index;
        }
        if (chosen < 0) chosen = fallback;
    }
    if (chosen >= 0) {
        position = currentPositionsMap[chosen];
        reservedIndexes.insert(chosen);
    } else if (!PlacesWithoutFreePoint()) {
        return false;
    }

    platform::Template* prefab = zonePrefabs[platform::Random::Range(0, static_cast<int>(zonePrefabs.size()))];
    IMiningObject* object = MiningObjectsHelper::Place(prefab, position, transform());
    // The entry is added even when Place returned null. Standing still grows then, which lets the
    // loop in CheckZones end; the next RemoveWornOut drops the entry and frees its point.
    currentZones.push_back({object, chosen});
    if (object) {
        subscriptions.push_back(object->OnChange().Subscribe([this](IMiningObject* o) { OnChangeObject(o); }));
        MiningObjectsHelper::AddKinds(object, expectedThings);
    }
    return true;
}

// Drops entries whose object is gone or can no longer be mined. i moves on only when an entry
// stays, because erase shifts the next one into its place.
void MiningZoneSpawner::RemoveWornOut() {
    for (size_t i = 0; i < currentZones.size();) {
        IMiningObject* object = currentZones[i].MiningObject.Get();
        if (object && object->CanMine()) {
            ++i;
            continue;
        }
        if (object) platform::Destroy(object->SceneObject());
        reservedIndexes.erase(currentZones[i].PositionIndex);
        currentZones.erase(currentZones.begin() + static_cast<std::ptrdiff_t>(i));
    }
    std::erase_if(subscriptions, [](const platform::Subscription& s) { return !s.Active(); });
}

void MiningZoneSpawner::CheckZones() {
    // Removal comes first so that its freed points are open to the replacements.
    RemoveWornOut();
    // A template list that places nothing must not spin here.
    while (Standing() < count)
        if (!SpawnNewOne()) break;
}

// Kinds of the objects that have stood here; kinds of templates not yet placed are learnt when they are.
void MiningZoneSpawner::UpdateAvailableThings() {
    for (const SpawnedObject& entry : currentZones)
        MiningObjectsHelper::AddKinds(entry.MiningObject.Get(), expectedThings);
}

void MiningZoneSpawner::UpdateTrigger() {
    MiningObjectsHelper::FitTrigger(this, currentPositionsMap);
}

void MiningZoneSpawner::OnChangeObject(IMiningObject* /*object*/) {
    // The zone is refilled before the event, so listeners see the new objects.
    CheckZones();
    onChange.Raise(this);
}

NearestBlock MiningZoneSpawner::GetNearest(const Vector3& forPos, float maxDistance) {
    return MiningObjectsHelper::Nearest(currentZones, ObjectOfSpawned, forPos, maxDistance);
}

// Tries the objects in list order, not by distance, and stops at the first that yields something.
// It goes by index because a change event can add and remove entries of currentZones.
MiningResult MiningZoneSpawner::Mine(MiningUnit* forUnit, int multiplier, float miningRange) {
    for (size_t i = 0; i < currentZones.size(); ++i) {
        IMiningObject* object = currentZones[i].MiningObject.Get();
        if (!object) continue;
        const MiningResult result = object->Mine(forUnit, multiplier, miningRange, Vector3(0));
        if (!result.Successes) continue;
        onMined.Raise(result);
        return result;
    }
    return MiningResult::Empty();
}

int MiningZoneSpawner::RemoveCount(MiningUnit* forUnit, ThingConfig* thingConfig, int maxCount) {
    return MiningObjectsHelper::RemoveCount(currentZones, ObjectOfSpawned, forUnit, thingConfig, maxCount);
}
