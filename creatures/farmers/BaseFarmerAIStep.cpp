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

using platform::Vector3;

void BaseFarmerAIStep::Initialize(FarmController* originFarm, platform::GameObject* unit, BaseFarmerAIStep* newNextStep,
                                  int index, float delay) {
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
    if (UnitMovementStatesController* states = unitMovementStatesController.Get())
        lastTeleportableState = states->AllowTeleport();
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

std::optional<Vector3> BaseFarmerAIStep::GetFarmSpawnPoint(int index) {
    FarmController* home = farm.Get();
    if (!home) return std::nullopt;
    if (!InFarmZone()) return GetDestinationZonesPoint(farmLandscapeZoneConfig);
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
    if (!InFarmZone()) return GetDestinationZonesPoint(farmLandscapeZoneConfig);
    SetTeleportableUnitState(false);
    return point;
}

std::optional<Vector3> BaseFarmerAIStep::GetDestinationZonesPoint(LandscapeZoneConfig* zone) {
    if (unroutedZoneReported && unroutedZone == zone) return std::nullopt;
    unroutedZoneReported = true;
    unroutedZone = zone;
    platform::Log::Error("Didn't find teleport for zone = {0}", zone ? platform::Resources::NameOf(zone) : "none");
    return std::nullopt;
}
