/*
 * Keeps a worker gathering one kind of thing until its backpack is full, by moving between three
 * stages. GoingToZone walks to a block in a minable zone; enough mined blocks lead to
 * PickingItems, which collects the drops and returns to GoingToZone. A vertical shaft as the
 * nearest zone leads to WorkWithVerticalSpawner, which steers by direct input and ends once the
 * worker is back at the entry. Think runs the current stage, and zone and climb changes call it
 * early. The stages share currentTargetPosition: clearing it makes the next choice start afresh.
 */
#include "creatures/farmers/CollectingResourcesAIStep.h"

#include "creatures/ai/AINavmeshMovementController.h"
#include "economy/backpack/BackPackController.h"
#include "economy/drops/DropItemController.h"
#include "economy/things/ThingConfig.h"
#include "frame/landscape/IInLandscapeZone.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/CharacterController.h"
#include "player/units/UnitMovementStatesController.h"
#include "world/mining/IMiningZone.h"
#include "world/mining/MiningController.h"
#include "world/mining/MiningUnit.h"
#include "world/mining/VerticalMiningZoneSolid.h"

#include <algorithm>
#include <cfloat>

using platform::Vector3;

namespace {

// From the walkable mesh by the shaft's anchor into the shaft; a block's spot inside it.
const Vector3 SHAFT_ENTRY_OFFSET(0, 0, 1.2f);
const Vector3 SHAFT_BLOCK_OFFSET(0, 0, -0.3f);

LandscapeZoneConfig* ZoneOf(IMiningZone* zone) {
    platform::GameObject* object = zone->SceneObject();
    if (!object) return nullptr;
    for (auto* component : object->GetComponents<platform::Component>()) {
        if (auto* found = dynamic_cast<IInLandscapeZone*>(component)) return found->CurrentLandscapeZone();
    }
    return nullptr;
}

// The direction of the vector, scaled by its full length, with its vertical part then dropped.
Vector3 Flattened(const Vector3& d) {
    // Steep vectors thus give a weak input: (3, 4, 0) has length 5 and becomes (0.6, 0, 0), and a
    // target straight below gives none.
    const float l = glm::length(d);
    if (l <= 1e-5f) return Vector3(0);
    return Vector3(d.x / l, 0, d.z / l);
}

// From the point toward the reference by the given length; the point itself when they meet.
Vector3 Toward(const Vector3& point, const Vector3& reference, float length) {
    const Vector3 d = reference - point;
    const float l = glm::length(d);
    // The length isn't capped by the distance: a reference 0.4 from the point with a length of 1
    // gives a spot 0.6 beyond the reference.
    return l > 1e-5f ? point + d / l * length : point;
}
}  // namespace

CollectingResourcesAIStep::CollectingResourcesAIStep(ThingConfig* thingConfig)
    : targetThing(thingConfig), miningController(InGameContext::Find<MiningController>()) {}

CollectingResourcesAIStep::~CollectingResourcesAIStep() = default;

void CollectingResourcesAIStep::Initialize(FarmController* originFarm, platform::GameObject* unit,
                                           BaseFarmerAIStep* newNextStep, int index, float delay) {
    BaseFarmerAIStep::Initialize(originFarm, unit, newNextStep, index, delay);
    teleportHeard = lastTeleportableState;
    dropItemController = InGameContext::Find<DropItemController>();
    miningUnit = unit->GetComponent<MiningUnit>();
    if (MiningUnit* miner = miningUnit.Get())
        mineSubscription = miner->OnMine.Subscribe([this](const MiningResult& r) { MiningUnitOnOnMine(r); });
}

void CollectingResourcesAIStep::SetActiveLogicState(LogicStage state) {
    activeLogicStage = state;
    // In the shaft no mesh destination carries the worker on between thinks, so the step asks to
    // think every frame. Changing the stage through this method keeps the two in agreement.
    workEveryFrame = state == LogicStage::WorkWithVerticalSpawner;
}

std::optional<Vector3> CollectingResourcesAIStep::VerticalZoneEntryPoint() const {
    if (!verticalZoneEntryPointSetted) return std::nullopt;
    return verticalZoneEntryPoint;
}

bool CollectingResourcesAIStep::AbleExit() {
    // A full pack doesn't release a worker in the shaft: it must climb out first, or the next step
    // would start inside it.
    if (activeLogicStage == LogicStage::WorkWithVerticalSpawner) return false;
    BackPackController* backpack = backPack.Get();
    return backpack && backpack->IsFull();
}

void CollectingResourcesAIStep::Enter() {
    SetActiveLogicState(LogicStage::GoingToZone);
    moveBack = false;
    FindMiningZone();
    if (landscapeZone) {
        // A target chosen in the old zone means nothing in the new one, so it is dropped and the
        // next is chosen at once, not after the think delay.
        zoneSubscription = landscapeZone->OnLandscapeZoneChanged().Subscribe([this](LandscapeZoneConfig*) {
            currentTargetPosition.reset();
            Think();
        });
    }
    if (UnitMovementStatesController* states = unitMovementStatesController.Get()) {
        climbChangeSubscription = states->OnClimbStateChanged.Subscribe([this] {
            currentTargetPosition.reset();
            Think();
        });
    }
}

void CollectingResourcesAIStep::OnTeleportStateChanged(bool state) {
    // The fall from true to false is read from teleportHeard, as SwitchPermission has already put
    // the new value into lastTeleportableState when the change is this step's own.
    const bool taken = teleportHeard && !state;
    teleportHeard = state;
    BaseFarmerAIStep::OnTeleportStateChanged(state);
    if (taken && activeLogicStage == LogicStage::GoingToZone) currentTargetPosition.reset();
}

void CollectingResourcesAIStep::Exit() {
    moveBack = false;
    currentTargetPosition.reset();
    if (AINavmeshMovementController* steering = movementController.Get()) steering->SetDirectInputState(false);
    // Dropped, since their handlers call Think, which would steer the worker against the step that
    // follows.
    zoneSubscription.Reset();
    climbChangeSubscription.Reset();
}

void CollectingResourcesAIStep::FindMiningZone() {
    if (!miningZones.empty()) return;
    if (MiningController* mining = miningController.Get()) {
        for (IMiningZone* zone : mining->FindAll(targetThing, Position(), true))
            miningZones.emplace_back(zone);
    }
    if (miningZones.empty() && !noZoneReported) {
        noZoneReported = true;
        platform::Log::Warning("Farm worker: no mining zone yields {0}",
                               targetThing ? platform::Resources::NameOf(targetThing) : "nothing");
    }
}

void CollectingResourcesAIStep::Think() {
    // In the shaft the stage steers its own climb out.
    if (activeLogicStage == LogicStage::WorkWithVerticalSpawner) {
        UpdateWorkWithVerticalSpawner();
        return;
    }
    if (SteerClimb()) return;
    if (activeLogicStage == LogicStage::PickingItems)
        GoToClosestItem();
    else
        UpdateMovement();
}

void CollectingResourcesAIStep::UpdateMovement() {
    FindMiningZone();
    if (miningZones.empty()) {
        // Nothing to gather: wait at the stand spot rather than search every frame.
        SteerTo(GetFarmSpawnPoint(farmerIndex));
        return;
    }
    const Vector3 pos = Position();
    const float now = platform::Time::time();

    struct Candidate {
        IMiningZone* zone;
        float sqrDistance;
    };
    std::vector<Candidate> candidates;
    for (const auto& ref : miningZones) {
        IMiningZone* zone = ref.Get();
        if (!zone || zone->IgnoredByBots() || !zone->CanMine() || !zone->SceneObject()) continue;
        candidates.push_back(
            {zone, AIMovementController::SqrDistance(pos, zone->SceneObject()->transform()->position())});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.sqrDistance < b.sqrDistance; });

    AINavmeshMovementController* steering = movementController.Get();
    if (!candidates.empty())
        if (auto* shaft = dynamic_cast<VerticalMiningZoneSolid*>(candidates.front().zone)) {
            GoToVerticalZone(shaft, pos);
            return;
        }
    if (currentTargetPosition && steering && steering->SidestepsInRow() >= SIDESTEPS_TO_GIVE_UP) {
        platform::Log::Error("Farm worker {0} can't reach its block at ({1}, {2}, {3})", owner->Name(),
                             currentTargetPosition->x, currentTargetPosition->y, currentTargetPosition->z);
        // With the target cleared, the checks below fall through to a new choice, made around a
        // random reference that may yield another block.
        currentTargetPosition.reset();
        SteerTo(Position());
    }
    // A target chosen at time t is kept until t + TARGET_RECHECK even when reached, and after that
    // while the worker is still KEEP_TARGET_DISTANCE or more away. Once TARGET_MAX_AGE more has
    // passed it is chosen anew even from afar, which frees a worker that isn't getting there.
    if (currentTargetPosition && now - nexPositionCheckTime <= TARGET_MAX_AGE) {
        if (glm::length(pos - *currentTargetPosition) >= KEEP_TARGET_DISTANCE || now <= nexPositionCheckTime) return;
    }
    nexPositionCheckTime = now + TARGET_RECHECK;
    Vector3 reference = pos;
    // Only a worker without a target gets the random shift, so workers standing together can pick
    // different blocks; one with a target chooses again from where it is.
    if (!currentTargetPosition)
        reference += Vector3(platform::Random::Range(-RANDOM_REFERENCE, RANDOM_REFERENCE), 0,
                             platform::Random::Range(-RANDOM_REFERENCE, RANDOM_REFERENCE));

    std::optional<NearestBlock> chosen;
    float best = FLT_MAX;
    for (const Candidate& candidate : candidates) {
        NearestBlock block = candidate.zone->GetNearest(reference, FLT_MAX);
        if (!block.Successes) continue;
        if (!chosen && landscapeZone && CurrentZone() != ZoneOf(candidate.zone)) {
            SteerTo(GetDestinationZonesPoint(owner->transform(), ZoneOf(candidate.zone)));
            return;
        }
        if (!chosen) chosen = block;
        if (!CurrentZone()) break;
        if (candidates.size() < 2) continue;
        // With several zones, each is ranked by how near the mesh path's end comes to a spot 1
        // from the block. A zone whose spot or path can't be found isn't ranked, so the first
        // block found stands if none can be.
        const Vector3 approach = Toward(block.BlockPosition, reference, 1);
        if (!platform::NavMesh::SamplePosition(approach, navmeshHit, APPROACH_SAMPLE_RADIUS,
                                               platform::NavMesh::AllAreas))
            continue;
        platform::NavMesh::CalculatePath(pos, navmeshHit.position, platform::NavMesh::AllAreas, navMeshPath);
        if (navMeshPath.corners().empty()) continue;
        const float d = AIMovementController::SqrDistance(navMeshPath.corners().back(), approach);
        // The best value starts at FLT_MAX, so the first measured zone is taken; a later one must
        // beat it by more than APPROACH_MARGIN, which leaves near ties to the closer zone. With
        // best at 9 and d at 4, it wins only if the margin is below 5.
        if (d + APPROACH_MARGIN < best) {
            chosen = block;
            best = d;
        }
    }
    if (!chosen) {
        currentTargetPosition.reset();
        SteerTo(GetFarmSpawnPoint(farmerIndex));
        return;
    }
    // Stops short of the block on the reference's side: a BlockSize of 2 gives 1.5 from
    // BlockPosition.
    currentTargetPosition = Toward(chosen->BlockPosition, reference, chosen->BlockSize * 0.5f + 0.5f);
    SteerTo(currentTargetPosition);
    ForbidTraversal();
}

void CollectingResourcesAIStep::GoToVerticalZone(VerticalMiningZoneSolid* shaft, const Vector3& pos) {
    AINavmeshMovementController* steering = movementController.Get();
    if (steering) steering->SetDirectInputState(false);
    verticalZone = shaft;
    if (!verticalZoneEntryPointSetted) {
        Vector3 entry = shaft->GetBotsAnchorPosition();
        // Without walkable mesh within the radius the anchor itself serves. The offset is added
        // after sampling, or the entry would be pulled back onto the mesh.
        if (platform::NavMesh::SamplePosition(entry, navmeshHit, ENTRY_SAMPLE_RADIUS, WALKABLE_AREA))
            entry = navmeshHit.position;
        verticalZoneEntryPoint = entry + SHAFT_ENTRY_OFFSET;
        verticalZoneEntryPointSetted = true;
    }
    LandscapeZoneConfig* shaftZone = ZoneOf(shaft);
    if (CurrentZone() != shaftZone) {
        SteerTo(GetDestinationZonesPoint(owner->transform(), shaftZone));
        return;
    }
    SteerTo(verticalZoneEntryPoint);
    if (AIMovementController::SqrDistance(pos, verticalZoneEntryPoint) >= ENTRY_REACH_SQR) return;
    SetActiveLogicState(LogicStage::WorkWithVerticalSpawner);
    moveBack = false;
    currentTargetPosition.reset();
    // In over the blocks, not down the ladder: it takes the worker only on the way out.
    ForbidTraversal();
    if (steering) {
        steering->SetDirectInputState(true);
        steering->DirectUpdate(Vector3(0, -1, 0));
    }
}

void CollectingResourcesAIStep::UpdateWorkWithVerticalSpawner() {
    BackPackController* backpack = backPack.Get();
    // The moveBack flag latches: once the pack was full the worker keeps leaving even if room
    // appears on the way. Enter, Exit and the next entry clear it.
    if ((backpack && backpack->IsFull()) || moveBack) {
        moveBack = true;
        MoveBackOnVerticalSpawner();
        return;
    }
    const float now = platform::Time::time();
    // Moved ahead on each working think, so the stuck timer starts running only when the worker
    // turns back.
    timeToStuck = now + STUCK_DELAY;
    const Vector3 pos = Position();
    VerticalMiningZoneSolid* shaft = verticalZone.Get();
    if (!currentTargetPosition ||
        (glm::length(pos - *currentTargetPosition) < KEEP_TARGET_DISTANCE && now > nexPositionCheckTime)) {
        nexPositionCheckTime = now + SHAFT_TARGET_RECHECK;
        currentTargetPosition.reset();
        if (shaft) {
            const Vector3 around = pos + Vector3(platform::Random::Range(-SHAFT_RANDOM, SHAFT_RANDOM), 0,
                                                 platform::Random::Range(-SHAFT_RANDOM, SHAFT_RANDOM));
            NearestBlock block = shaft->GetNearest(around, FLT_MAX);
            if (block.Successes) currentTargetPosition = block.BlockPosition + SHAFT_BLOCK_OFFSET;
        }
    }
    // With no block left the worker heads out, but moveBack stays unset: a block found on a later
    // think sends it back to work.
    if (!currentTargetPosition) {
        MoveBackOnVerticalSpawner();
        return;
    }
    if (AINavmeshMovementController* steering = movementController.Get()) {
        steering->SetDirectInputState(true);
        steering->DirectUpdate(Flattened(*currentTargetPosition - pos));
    }
}

void CollectingResourcesAIStep::MoveBackOnVerticalSpawner() {
    AINavmeshMovementController* steering = movementController.Get();
    const Vector3 pos = Position();
    if (steering) steering->SetDirectInputState(true);
    if (IsClimb()) {
        if (steering) steering->DirectUpdate(Vector3(0, 1, 0));
    } else {
        if (steering) steering->DirectUpdate(Flattened(verticalZoneEntryPoint - pos));
        // Lets the ladder take the worker; once it does, IsClimb turns true and the input above
        // becomes straight up. Repeating the call does no harm, as SwitchPermission drops
        // unchanged values.
        SetUnitStateForClimbing(true);
        const float now = platform::Time::time();
        if (now > timeToStuck) {
            timeToStuck = now + STUCK_DELAY;
            // A nudge for a collider caught on a block's edge.
            if (auto* collider = owner ? owner->GetComponent<platform::CharacterController>() : nullptr) {
                collider->SetEnabled(false);
                collider->SetEnabled(true);
            }
        }
    }
    // Full distance, height included, so being far below the entry doesn't count. GoingToZone lets
    // AbleExit answer true for a full pack, and taking the stairs permission back keeps the ladder
    // from catching the worker again.
    if (glm::length(Position() - verticalZoneEntryPoint) < EXIT_REACH) {
        SetActiveLogicState(LogicStage::GoingToZone);
        SetUnitStateForClimbing(false);
    }
}

void CollectingResourcesAIStep::MiningUnitOnOnMine(const MiningResult& result) {
    if (!result.Successes || activeLogicStage == LogicStage::WorkWithVerticalSpawner) return;
    BackPackController* backpack = backPack.Get();
    if (!backpack) return;
    ++minedCount;
    // Counts successes against the free room: with MaxThingsCount at 10 and Count at 4, the sixth
    // success starts the picking.
    if (minedCount < backpack->MaxThingsCount() - backpack->Count()) return;
    minedCount = 0;
    itemsToPick.clear();
    if (DropItemController* drops = dropItemController.Get()) {
        const Vector3 pos = Position();
        for (const ThingPtr& thing : drops->GetActiveThings()) {
            if (thing && thing->Config() == targetThing &&
                AIMovementController::SqrDistance(thing->Position(), pos) < SQR_DISTANCE_TO_PICK)
                itemsToPick.push_back(thing);
        }
    }
    SetActiveLogicState(LogicStage::PickingItems);
    timeToExitPickingItems = platform::Time::time() + PICKING_WINDOW;
}

void CollectingResourcesAIStep::GoToClosestItem() {
    if (platform::Time::time() > timeToExitPickingItems) itemsToPick.clear();
    DropItemController* drops = dropItemController.Get();
    // Things the controller no longer holds leave the list first, so the worker doesn't walk to
    // them; without a controller the list empties.
    std::erase_if(itemsToPick, [&](const ThingPtr& thing) { return !drops || !drops->ContainsThing(thing.get()); });
    if (itemsToPick.empty()) {
        SetActiveLogicState(LogicStage::GoingToZone);
        return;
    }
    const Vector3 pos = Position();
    // Points into itemsToPick, so the list must not change before the last use. Equal distances
    // keep the earlier thing.
    const ThingPtr* closest = &itemsToPick.front();
    for (const ThingPtr& thing : itemsToPick) {
        if (AIMovementController::SqrDistance(thing->Position(), pos) <
            AIMovementController::SqrDistance((*closest)->Position(), pos))
            closest = &thing;
    }
    currentTargetPosition.reset();
    SteerTo((*closest)->Position());
}
