/*
 * Turns a farm worker's need to be at the farm or in another zone into a point to steer to and
 * matching traversal permissions. In the right zone the point is a farm spot; elsewhere it is the
 * entry of a connector on a searched route. SteerTo then hands it to the mesh steering or, on the
 * last stretch to a ladder, writes straight input. Initialize must run first, as it fills the
 * references and cached permissions the rest relies on. While the worker is on stairs, SteerClimb
 * gives the input instead.
 */
#include "creatures/farmers/BaseFarmerAIStep.h"

#include "creatures/ai/AINavmeshMovementController.h"
#include "economy/backpack/BackPackController.h"
#include "economy/farms/FarmController.h"
#include "frame/landscape/IInLandscapeZone.h"
#include "frame/landscape/LandscapeZoneConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "player/units/UnitMovementStatesController.h"
#include "world/buildings/Building.h"
#include "world/routing/LandscapeZonesAnchorSearcher.h"
#include "world/traversal/BungieController.h"
#include "world/traversal/SledHill.h"
#include "world/traversal/Stairs.h"
#include "world/traversal/Teleport.h"

#include <cmath>
#include <utility>

using platform::Vector3;

namespace {
// The connectors a worker may ride: elevators and boats carry the player alone.
std::vector<Building*> RideableBuildings() {
    std::vector<Building*> buildings = platform::Scene::FindObjectsOfType<Building>();
    std::erase_if(buildings, [](const Building* b) { return b->Elevator() || b->Boat(); });
    return buildings;
}
}  // namespace

BaseFarmerAIStep::BaseFarmerAIStep() = default;
BaseFarmerAIStep::~BaseFarmerAIStep() = default;

void BaseFarmerAIStep::Initialize(FarmController* originFarm, platform::GameObject* unit, BaseFarmerAIStep* newNextStep,
                                  int index, float delay) {
    zonesSearcher = std::make_unique<LandscapeZonesAnchorSearcher>(RideableBuildings(), nullptr);
    farm = originFarm;
    owner = unit;
    backPack = unit->GetComponent<BackPackController>();
    movementController = unit->GetComponent<AINavmeshMovementController>();
    if (AINavmeshMovementController* steering = movementController.Get()) steering->Initialize();
    farmerIndex = index;
    thinkDelay = delay;
    nextStep = newNextStep;
    for (auto* component : unit->GetComponents<platform::Component>()) {
        if (auto* zone = dynamic_cast<IInLandscapeZone*>(component)) {
            landscapeZone = zone;
            break;
        }
    }
    farmLandscapeZoneConfig = originFarm ? originFarm->LandscapeConfig() : nullptr;
    unitMovementStatesController = unit->GetComponent<UnitMovementStatesController>();
    if (UnitMovementStatesController* states = unitMovementStatesController.Get()) {
        // The cached permissions start from what the unit really allows. SwitchPermission drops a
        // change equal to its cached value, so a cache left at false would make ForbidTraversal
        // skip a permission that is in fact on.
        lastTeleportableState = states->AllowTeleport();
        lastClimbingState = states->AllowStairsClimb();
        teleportStateSubscription =
            states->OnStateTeleportChanged.Subscribe([this](bool state) { OnTeleportStateChanged(state); });
        climbStateSubscription =
            states->OnAllowClimbStateChanged.Subscribe([this](bool state) { lastClimbingState = state; });
        lastBungieState = states->AllowBungie();
        lastSledHillState = states->AllowSledHill();
        climbSubscription = states->OnClimbStateChanged.Subscribe([this] { OnClimbStateChanged(); });
    }
}

bool BaseFarmerAIStep::IsClimb() const {
    UnitMovementStatesController* states = unitMovementStatesController.Get();
    return states && states->IsClimb();
}

void BaseFarmerAIStep::OnClimbStateChanged() {
    if (AINavmeshMovementController* steering = movementController.Get()) steering->SetDirectInputState(IsClimb());
}

bool BaseFarmerAIStep::SteerClimb() {
    if (!IsClimb()) return false;
    AINavmeshMovementController* steering = movementController.Get();
    if (!steering) return true;
    // On stairs no route led over, up is the way off.
    const Vector3 direction = climbDirection == Vector3(0) ? Vector3(0, 1, 0) : climbDirection;
    steering->SetDirectInputState(true);
    steering->DirectUpdate(direction);
    return true;
}

Vector3 BaseFarmerAIStep::Position() const {
    platform::GameObject* unit = owner.Get();
    return unit ? unit->transform()->position() : Vector3(0);
}

LandscapeZoneConfig* BaseFarmerAIStep::CurrentZone() const {
    return landscapeZone ? landscapeZone->CurrentLandscapeZone() : nullptr;
}

// Compares pointers, so a unit without a zone counts as home when the farm has no zone config
// either.
bool BaseFarmerAIStep::InFarmZone() const {
    return CurrentZone() == farmLandscapeZoneConfig;
}

void BaseFarmerAIStep::SteerTo(const std::optional<Vector3>& point) {
    // Taken and cleared before any return: the near end belongs to the one steer that follows
    // ConnectorEntry, and a later destination must not inherit it.
    const std::optional<Vector3> nearEnd = std::exchange(stairsNearEnd, std::nullopt);
    AINavmeshMovementController* steering = movementController.Get();
    if (!steering) return;
    if (!IsClimb()) steering->SetDirectInputState(false);
    steering->SetDestinationPoint(point ? *point : Position());
    // The mesh ends short of a ladder: the last steps onto it go straight, as a player walks into it.
    const Vector3 at = Position();
    // The limit is squared: 1.5 away gives 2.25, below 4, and the worker steps on; 3 away gives 9
    // and it keeps to the mesh. The height test leaves out a worker on a floor above or below the
    // end. The push aims at the destination point itself, not at the near end.
    if (point && nearEnd && AIMovementController::HorizontalSqrDistance(at, *nearEnd) < STAIRS_STEP_ON_SQR &&
        std::abs(at.y - nearEnd->y) < 1) {
        steering->SetDirectInputState(true);
        steering->DirectUpdate(AIMovementController::HorizontalDirection(at, *point));
    }
}

void BaseFarmerAIStep::SwitchPermission(bool& last, bool state, void (UnitMovementStatesController::*set)(bool)) {
    if (state == last) return;
    // Stored before the setter runs, so a change event raised within it finds the new value
    // already in place.
    last = state;
    if (UnitMovementStatesController* states = unitMovementStatesController.Get()) (states->*set)(state);
}

void BaseFarmerAIStep::SetTeleportableUnitState(bool state) {
    SwitchPermission(lastTeleportableState, state, &UnitMovementStatesController::SetAllowTeleportState);
}

void BaseFarmerAIStep::SetUnitStateForClimbing(bool state) {
    SwitchPermission(lastClimbingState, state, &UnitMovementStatesController::SetAllowStairsClimbState);
}

void BaseFarmerAIStep::SetUnitBungieState(bool state) {
    SwitchPermission(lastBungieState, state, &UnitMovementStatesController::SetAllowBungie);
}

void BaseFarmerAIStep::SetUnitSledHillState(bool state) {
    SwitchPermission(lastSledHillState, state, &UnitMovementStatesController::SetAllowSledHill);
}

// Each call states all four permissions, but only the differences reach the unit: going from
// teleport alone to stairs alone calls two setters, stairs on and teleport off.
void BaseFarmerAIStep::AllowOnly(bool teleport, bool stairs, bool bungie, bool sledHill) {
    SetUnitSledHillState(sledHill);
    SetUnitBungieState(bungie);
    SetUnitStateForClimbing(stairs);
    SetTeleportableUnitState(teleport);
}

void BaseFarmerAIStep::ForbidTraversal() {
    AllowOnly(false, false, false, false);
}

std::optional<Vector3> BaseFarmerAIStep::GetFarmSpawnPoint(int index) {
    FarmController* home = farm.Get();
    if (!home) return std::nullopt;
    // Heading home from another zone, the way there comes first; ForbidTraversal must wait, since
    // that way needs its connector's permission.
    if (!InFarmZone()) return GetDestinationZonesPoint(home->transform(), farmLandscapeZoneConfig);
    ForbidTraversal();
    const auto& points = home->SpawnPoints();
    if (points.empty()) return home->transform()->position();
    // The sign is tested before the cast, which would turn -1 into a huge index. With three
    // points, index 2 takes the third, while 5 and -1 take the first.
    const size_t slot = index >= 0 && static_cast<size_t>(index) < points.size() ? static_cast<size_t>(index) : 0;
    platform::Transform* point = points[slot].Get();
    return point ? point->position() : home->transform()->position();
}

std::optional<Vector3> BaseFarmerAIStep::OwnSitPoint() const {
    FarmController* home = farm.Get();
    if (!home || farmerIndex < 0 || farmerIndex >= FarmController::SIT_POINTS) return std::nullopt;
    return home->SitPoints()[static_cast<size_t>(farmerIndex)];
}

std::optional<Vector3> BaseFarmerAIStep::GetFarmSitPoint() {
    FarmController* home = farm.Get();
    if (!home) return std::nullopt;
    std::optional<Vector3> point = OwnSitPoint();
    if (!point) point = home->SitPoints()[static_cast<size_t>(platform::Random::Range(0, FarmController::SIT_POINTS))];
    if (!InFarmZone()) return GetDestinationZonesPoint(home->transform(), farmLandscapeZoneConfig);
    ForbidTraversal();
    return point;
}

// The zone test also ends the mutual calls: GetFarmSitPoint asks GetDestinationZonesPoint only
// outside the farm's zone, and this asks GetFarmSitPoint only inside it.
std::optional<Vector3> BaseFarmerAIStep::FallbackPoint() {
    return InFarmZone() ? GetFarmSitPoint() : std::nullopt;
}

bool BaseFarmerAIStep::KnownUnrouted(LandscapeZoneConfig* zone) const {
    // The flag is needed because null is a possible zone on both sides and would match the empty
    // fields. The pair has a direction: a failed way from A to B says nothing of B to A.
    return unroutedZoneReported && unroutedZone == zone && unroutedFrom == CurrentZone();
}

void BaseFarmerAIStep::ReportUnrouted(LandscapeZoneConfig* zone) {
    if (KnownUnrouted(zone)) return;
    // One pair is held, so a failure from A to C replaces A to B, which is then searched and
    // logged anew when next asked for.
    unroutedZoneReported = true;
    unroutedFrom = CurrentZone();
    unroutedZone = zone;
    platform::Log::Error("Didn't find teleport for zone = {0}", zone ? platform::Resources::NameOf(zone) : "none");
}

std::optional<Vector3> BaseFarmerAIStep::GetDestinationZonesPoint(platform::Transform* target,
                                                                  LandscapeZoneConfig* zone) {
    // The connectors don't move, so a pair of zones once found apart stays apart.
    if (KnownUnrouted(zone)) return FallbackPoint();
    std::optional<LandscapeZonesAnchorSearcher::Route> route =
        zonesSearcher ? zonesSearcher->GetClosestBuildingsToCharacter(target, landscapeZone.Get(), zone) : std::nullopt;
    if (!route || route->empty()) {
        ReportUnrouted(zone);
        return FallbackPoint();
    }
    for (Building* building : *route) {
        // An unbuilt building, or an unbuilt one at a teleport's other end, blocks the way only
        // for now. The pair is not reported, so the next call searches again and can use the route
        // once everything on it is built.
        if (!building->IsBuilt()) return FallbackPoint();
        Teleport* teleport = building->Teleport();
        Teleport* pair = teleport ? teleport->TeleportTo() : nullptr;
        if (pair && pair->Building() && !pair->Building()->IsBuilt()) return FallbackPoint();
    }
    // The route runs from the goal back to the worker, so its last entry is the connector to take
    // first.
    if (std::optional<Vector3> entry = ConnectorEntry(route->back())) return entry;
    ReportUnrouted(zone);
    return FallbackPoint();
}

std::optional<Vector3> BaseFarmerAIStep::ConnectorEntry(Building* building) {
    if (Teleport* teleport = building->Teleport()) {
        AllowOnly(true, false, false, false);
        Teleport* pair = teleport->TeleportTo();
        platform::Transform* entry = pair ? pair->InTransform() : nullptr;
        return (entry ? entry : teleport->transform())->position();
    }
    if (Stairs* stairs = building->Stairs()) {
        std::optional<StairInfoResult> info = stairs->GetStairInfoResult(Position());
        platform::Transform* near =
            info && info->MovementDirection.y > 0 ? stairs->BottomTransform() : stairs->TopTransform();
        if (info && info->ClosestAnchor && near) {
            AllowOnly(false, true, false, false);
            // Kept for the calls that follow: SteerClimb reads the direction once the worker is on
            // the ladder, and the next SteerTo uses up the near end.
            climbDirection = info->MovementDirection;
            stairsNearEnd = near->position();
            return info->ClosestAnchor->position();
        }
    } else if (BungieController* bungie = building->Bungie()) {
        if (platform::Transform* anchor = bungie->GetClosestAnchor(CurrentZone())) {
            AllowOnly(false, false, true, false);
            return anchor->position();
        }
    } else if (::SledHill* hill = building->SledHill()) {
        if (platform::Transform* anchor = hill->GetClosestAnchor(CurrentZone())) {
            AllowOnly(false, false, false, true);
            return anchor->position();
        }
    }
    // Reached when the connector offers no anchor; permissions left from an earlier route are
    // withdrawn, so no connector takes the worker meanwhile.
    ForbidTraversal();
    return std::nullopt;
}
