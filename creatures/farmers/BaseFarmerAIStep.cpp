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
#include "platform/core/Transform.h"
#include "player/units/UnitMovementStatesController.h"
#include "world/buildings/Building.h"
#include "world/routing/LandscapeZonesAnchorSearcher.h"
#include "world/traversal/Teleport.h"

using platform::Vector3;

BaseFarmerAIStep::BaseFarmerAIStep() = default;
BaseFarmerAIStep::~BaseFarmerAIStep() = default;

void BaseFarmerAIStep::Initialize(FarmController* originFarm, platform::GameObject* unit, BaseFarmerAIStep* newNextStep,
                                  int index, float delay) {
    zonesSearcher = std::make_unique<LandscapeZonesAnchorSearcher>();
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
        lastTeleportableState = states->AllowTeleport();
        lastClimbingState = states->AllowStairsClimb();
        teleportStateSubscription =
            states->OnStateTeleportChanged.Subscribe([this](bool state) { OnTeleportStateChanged(state); });
        climbStateSubscription =
            states->OnAllowClimbStateChanged.Subscribe([this](bool state) { lastClimbingState = state; });
    }
}

Vector3 BaseFarmerAIStep::Position() const {
    platform::GameObject* unit = owner.Get();
    return unit ? unit->transform()->position() : Vector3(0);
}

LandscapeZoneConfig* BaseFarmerAIStep::CurrentZone() const {
    return landscapeZone ? landscapeZone->CurrentLandscapeZone() : nullptr;
}

bool BaseFarmerAIStep::InFarmZone() const {
    return CurrentZone() == farmLandscapeZoneConfig;
}

void BaseFarmerAIStep::SteerTo(const std::optional<Vector3>& point) {
    if (AINavmeshMovementController* steering = movementController.Get())
        steering->SetDestinationPoint(point ? *point : Position());
}

void BaseFarmerAIStep::SetTeleportableUnitState(bool state) {
    if (state == lastTeleportableState) return;
    lastTeleportableState = state;
    if (UnitMovementStatesController* states = unitMovementStatesController.Get()) states->SetAllowTeleportState(state);
}

void BaseFarmerAIStep::SetUnitStateForClimbing(bool state) {
    if (state == lastClimbingState) return;
    lastClimbingState = state;
    if (UnitMovementStatesController* states = unitMovementStatesController.Get())
        states->SetAllowStairsClimbState(state);
}

std::optional<Vector3> BaseFarmerAIStep::GetFarmSpawnPoint(int index) {
    FarmController* home = farm.Get();
    if (!home) return std::nullopt;
    if (!InFarmZone()) return GetDestinationZonesPoint(home->transform(), farmLandscapeZoneConfig);
    SetTeleportableUnitState(false);
    const auto& points = home->SpawnPoints();
    if (points.empty()) return home->transform()->position();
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
    SetTeleportableUnitState(false);
    return point;
}

std::optional<Vector3> BaseFarmerAIStep::FallbackPoint() {
    return InFarmZone() ? GetFarmSitPoint() : std::nullopt;
}

bool BaseFarmerAIStep::KnownUnrouted(LandscapeZoneConfig* zone) const {
    return unroutedZoneReported && unroutedZone == zone && unroutedFrom == CurrentZone();
}

void BaseFarmerAIStep::ReportUnrouted(LandscapeZoneConfig* zone) {
    if (KnownUnrouted(zone)) return;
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
        zonesSearcher ? zonesSearcher->GetClosestBuildingsToCharacter(target, landscapeZone, zone) : std::nullopt;
    if (!route || route->empty()) {
        ReportUnrouted(zone);
        return FallbackPoint();
    }
    for (Building* building : *route) {
        if (!building->IsBuilt()) return FallbackPoint();
        Teleport* teleport = building->Teleport();
        Teleport* pair = teleport ? teleport->TeleportTo() : nullptr;
        if (pair && pair->Building() && !pair->Building()->IsBuilt()) return FallbackPoint();
    }
    Building* first = route->back();
    if (Teleport* teleport = first->Teleport()) {
        SetUnitStateForClimbing(false);
        SetTeleportableUnitState(true);
        Teleport* pair = teleport->TeleportTo();
        platform::Transform* entry = pair ? pair->InTransform() : nullptr;
        return (entry ? entry : teleport->transform())->position();
    }
    SetTeleportableUnitState(false);
    ReportUnrouted(zone);
    return FallbackPoint();
}
