/*
 * Keeps a set share of fixed points occupied by mining objects. Awake turns the authored markers
 * into spawnPoints, fills them, fits the trigger and registers the zone with the MiningController.
 * When an object reports a change, CheckPoints clears the points whose object can no longer be
 * mined and RespawnToRate fills the gap. Mining and removal go through the objects on the points,
 * after which UpdateCanMine refreshes canMine.
 */
#include "world/mining/MiningZoneInPointsSpawner.h"

#include "economy/constructions/IBuildableConstruction.h"
#include "frame/states/InGameContext.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "world/buildings/Building.h"
#include "world/mining/MiningController.h"
#include "world/mining/MiningObjectsHelper.h"

#include <cmath>

BLOCKYARD_REGISTER(MiningZoneInPointsSpawner);

using platform::Vector3;

namespace {

IMiningObject* ObjectOfPoint(const MiningZoneInPointsSpawner::SpawnPointData& point) {
    return point.CurrentMiningObject.Get();
}

}  // namespace

void MiningZoneInPointsSpawner::Awake() {
    // Must come first, because the filling, the trigger and the kinds below are all worked out
    // from spawnPoints.
    InitSpawnPoints();
    if (spawnPoints.empty())
        platform::Log::Error("Spawner {0} has no spawn points: it places nothing", gameObject()->Name());
    RespawnToRate();
    UpdateTrigger();
    UpdateAvailableThings();
    // Registered last, so the controller receives a zone whose objects, trigger and kinds are
    // already in place.
    if (auto* controller = InGameContext::Find<MiningController>()) controller->AddZone(this);
}

void MiningZoneInPointsSpawner::Start() {
    UpdateCanMine();
    if (!canMineOnlyWithDependent) return;
    for (const auto& ref : dependentBuildings) {
        Building* building = ref.Get();
        IBuildableConstruction* construction = building ? building->BuildableConstruction() : nullptr;
        // A finished building triggers a full recheck rather than opening the zone itself, since
        // another dependent building may still be unbuilt.
        if (construction) builtSubscriptions.push_back(construction->OnBuilt().Subscribe([this] { UpdateCanMine(); }));
    }
}

void MiningZoneInPointsSpawner::OnDestroy() {
    builtSubscriptions.clear();
}

// The markers are used up: the position is copied out, then the marker object is destroyed. This
// makes it a one-time step, and running it again would also discard the points that track standing
// objects.
void MiningZoneInPointsSpawner::InitSpawnPoints() {
    spawnPoints.clear();
    for (const SpawnInfo& info : spawnInfos)
        for (const auto& marker : info.Points) {
            platform::Transform* t = marker.Get();
            if (!t) continue;
            SpawnPointData point;
            point.Position = t->position();
            point.MiningObjectPrefabs = info.MiningObjectPrefabs;
            spawnPoints.push_back(std::move(point));
            platform::Destroy(t->gameObject());
        }
}

int MiningZoneInPointsSpawner::CalculateExistCount() const {
    int exist = 0;
    for (const SpawnPointData& point : spawnPoints)
        if (point.CurrentMiningObject) ++exist;
    return exist;
}

void MiningZoneInPointsSpawner::RespawnToRate() {
    const int points = static_cast<int>(spawnPoints.size());
    if (points == 0) return;
    // Rounds up, so a small positive rate still yields an object: 5 points at a rate of 0.5 give a
    // target of 3.
    const int target = static_cast<int>(std::ceil(fillRate * static_cast<float>(points)));
    for (int missing = target - CalculateExistCount(); missing > 0; --missing) {
        // Starts at a random point and walks on with wrap-around to the first empty one. With 5
        // points and start 3 the order is 3, 4, 0, 1, 2, so a free point is found if there is one
        // and the search ends after one lap.
        const int start = platform::Random::Range(0, points);
        for (int step = 0; step < points; ++step) {
            SpawnPointData& point = spawnPoints[(start + step) % points];
            if (point.CurrentMiningObject) continue;
            // A point without templates stays empty; this round places nothing.
            if (point.MiningObjectPrefabs.empty()) break;
            const auto& prefabs = point.MiningObjectPrefabs;
            platform::Template* prefab = prefabs[platform::Random::Range(0, static_cast<int>(prefabs.size()))];
            IMiningObject* object = MiningObjectsHelper::Place(prefab, point.Position, transform());
            point.CurrentMiningObject = object;
            if (object) {
                // Kept on the point because CheckPoints also uses its Id to tell a point whose
                // object vanished from one that never held any.
                point.Subscription = object->OnChange().Subscribe([this](IMiningObject* o) { OnChangeObject(o); });
                MiningObjectsHelper::AddKinds(object, expectedThings);
            }
            break;
        }
    }
}

// Clears points whose object is worn out or has disappeared, then refills in one go. The refill
// waits until the loop is over, so a fresh object is not examined in the same pass.
void MiningZoneInPointsSpawner::CheckPoints() {
    bool cleared = false;
    for (SpawnPointData& point : spawnPoints) {
        IMiningObject* object = point.CurrentMiningObject.Get();
        if (object && object->CanMine()) continue;
        // An empty point that held nothing since it was last cleared has nothing to lose.
        if (!object && point.Subscription.Id() == 0) continue;
        if (object) platform::Destroy(object->SceneObject());
        // Emptying the reference here frees the point for RespawnToRate below, whenever the
        // destruction itself takes effect.
        point.CurrentMiningObject = nullptr;
        point.Subscription.Reset();
        cleared = true;
    }
    if (cleared) RespawnToRate();
}

// With canMineOnlyWithDependent set, a single unbuilt building closes the zone; empty references
// are ignored. Otherwise the zone is open as long as at least one object stands.
void MiningZoneInPointsSpawner::UpdateCanMine() {
    if (canMineOnlyWithDependent)
        for (const auto& ref : dependentBuildings)
            if (const Building* building = ref.Get(); building && !building->IsBuilt()) {
                canMine = false;
                return;
            }
    canMine = CalculateExistCount() > 0;
}

// Kinds of the objects placed so far; a kind whose template has not been placed yet is learnt when it is.
void MiningZoneInPointsSpawner::UpdateAvailableThings() {
    for (const SpawnPointData& point : spawnPoints)
        MiningObjectsHelper::AddKinds(point.CurrentMiningObject.Get(), expectedThings);
}

// Measured from the points, empty ones included, so the trigger need not change as objects come
// and go.
void MiningZoneInPointsSpawner::UpdateTrigger() {
    std::vector<Vector3> positions;
    positions.reserve(spawnPoints.size());
    for (const SpawnPointData& point : spawnPoints)
        positions.push_back(point.Position);
    MiningObjectsHelper::FitTrigger(this, positions);
}

// The points are repaired before onChange is raised, so listeners see the zone already refilled.
void MiningZoneInPointsSpawner::OnChangeObject(IMiningObject* /*object*/) {
    CheckPoints();
    onChange.Raise(this);
}

NearestBlock MiningZoneInPointsSpawner::GetNearest(const Vector3& forPos, float maxDistance) {
    return MiningObjectsHelper::Nearest(spawnPoints, ObjectOfPoint, forPos, maxDistance);
}

MiningResult MiningZoneInPointsSpawner::Mine(MiningUnit* forUnit, int multiplier, float miningRange) {
    MiningResult result = MiningResult::Empty();
    for (size_t i = 0; i < spawnPoints.size(); ++i) {
        IMiningObject* object = spawnPoints[i].CurrentMiningObject.Get();
        if (!object) continue;
        const MiningResult hit = object->Mine(forUnit, multiplier, miningRange, Vector3(0));
        if (!hit.Successes) continue;
        onMined.Raise(hit);
        result = hit;
        // One swing hits one object: the first in point order that accepts the hit, not
        // necessarily the closest.
        break;
    }
    // Refreshed after failed swings as well, since the hit or the refill it set off may have
    // changed how many objects stand.
    UpdateCanMine();
    return result;
}

int MiningZoneInPointsSpawner::RemoveCount(MiningUnit* forUnit, ThingConfig* thingConfig, int maxCount) {
    // The helper lists the objects before wearing any down, so replacements spawned during the
    // call are left alone and the result can fall short of maxCount.
    const int removed = MiningObjectsHelper::RemoveCount(spawnPoints, ObjectOfPoint, forUnit, thingConfig, maxCount);
    UpdateCanMine();
    return removed;
}
