/*
 * Finds which building a character should head for first to get from its landscape zone to
 * another. GetClosestTransformToPlayer asks GetClosestBuildingsToCharacter for a route, takes its
 * last building and lets LeadPoint turn that into a point to walk to. One-building routes are
 * tried first; failing that, FindBestZonesRecursively searches backwards from the wanted zone
 * until it meets the character's zone. A longer route is therefore listed from the target towards
 * the character, and its back is the first step.
 */
#include "world/routing/LandscapeZonesAnchorSearcher.h"

#include "frame/landscape/IInLandscapeZone.h"
#include "frame/landscape/LandscapeZoneConfig.h"
#include "frame/landscape/LandscapeZoneObjectBase.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "player/units/UserUnit.h"
#include "world/buildings/Building.h"
#include "world/traversal/BoatController.h"
#include "world/traversal/BungieController.h"
#include "world/traversal/ElevatorController.h"
#include "world/traversal/SledHill.h"
#include "world/traversal/Stairs.h"
#include "world/traversal/Teleport.h"

#include <algorithm>

using platform::Transform;
using platform::Vector3;
using Route = LandscapeZonesAnchorSearcher::Route;

namespace {
LandscapeZoneConfig* ZoneOf(IInLandscapeZone* zone) {
    return zone ? zone->CurrentLandscapeZone() : nullptr;
}

// The zone of the nearest zone component at or above the object.
LandscapeZoneConfig* ZoneAbove(platform::Component* part) {
    auto* zone = part ? part->GetComponentInParent<LandscapeZoneObjectBase>(true) : nullptr;
    return zone ? zone->CurrentLandscapeZone() : nullptr;
}

// Copies the route, so a branch that fails leaves the caller's route as it was for the next
// building.
Route Extended(const Route& route, Building* building) {
    Route copy = route;
    copy.push_back(building);
    return copy;
}

// Keeps the search from taking a building twice in one route, which also bounds the depth of the
// recursion by the number of buildings.
bool Contains(const Route& route, const Building* building) {
    return std::find(route.begin(), route.end(), building) != route.end();
}
}  // namespace

// The scene is scanned once, here, so buildings created later are not picked up by this scan.
// Without a player, playerTransform stays empty and GetClosestTransformToPlayer hands back the
// target it was given.
LandscapeZonesAnchorSearcher::LandscapeZonesAnchorSearcher() {
    for (Building* building : platform::Scene::FindObjectsOfType<Building>())
        if (!building->IgnoredByBots()) buildings.emplace_back(building);
    if (auto* player = InGameContext::Find<UserUnit>()) {
        playerTransform = player->transform();
        PlayerLandscapeZone = player->GetComponent<IInLandscapeZone>();
    }
}

LandscapeZonesAnchorSearcher::LandscapeZonesAnchorSearcher(std::vector<Building*> list, Transform* player)
    : playerTransform(player) {
    for (Building* building : list)
        if (building && !building->IgnoredByBots()) buildings.emplace_back(building);
    if (player) PlayerLandscapeZone = player->GetComponent<IInLandscapeZone>();
}

bool LandscapeZonesAnchorSearcher::Holds(const Building* building) const {
    return std::any_of(buildings.begin(), buildings.end(),
                       [building](const platform::Ref<Building>& b) { return b.Get() == building; });
}

// Direction matters: an entry from zone A to zone B does not allow B to A, which needs an entry of
// its own.
bool LandscapeZonesAnchorSearcher::RopeJoins(BungieController* bungie, LandscapeZoneConfig* from,
                                             LandscapeZoneConfig* to) {
    const std::vector<BungieLandscapeInfo>& zones = bungie->Zones();
    return std::any_of(zones.begin(), zones.end(),
                       [&](const BungieLandscapeInfo& info) { return info.InZone == from && info.OutZone == to; });
}

// The teleport is checked first, and one without a pair gives null even if the building has an
// elevator too. Callers treat null as no passage.
Building* LandscapeZonesAnchorSearcher::FarEnd(Building* building) {
    if (Teleport* teleport = building->Teleport()) {
        Teleport* pair = teleport->TeleportTo();
        return pair ? pair->Building() : nullptr;
    }
    if (ElevatorController* elevator = building->Elevator()) {
        ElevatorController* exit = elevator->ExitElevator();
        return exit ? exit->Building() : nullptr;
    }
    return nullptr;
}

Transform* LandscapeZonesAnchorSearcher::GetClosestTransformToPlayer(Transform* estimatedTransform,
                                                                     LandscapeZoneConfig* estimatedLandscape) {
    if (ZoneOf(PlayerLandscapeZone.Get()) == estimatedLandscape) return estimatedTransform;
    std::optional<Route> route =
        GetClosestBuildingsToCharacter(playerTransform.Get(), PlayerLandscapeZone.Get(), estimatedLandscape);
    if (!route || route->empty() || !playerTransform) return estimatedTransform;
    // The last building is the one to reach first. Both the player's position and zone are passed
    // on, since stairs are asked by position, ropes and hills by zone.
    if (Transform* lead = LeadPoint(route->back(), playerTransform->position(), ZoneOf(PlayerLandscapeZone.Get())))
        return lead;
    platform::Log::Error("Didn't find anything!");
    return estimatedTransform;
}

// A teleport leads to its pair's pair (itself when the pair points back), stairs to their far end, an elevator to
// itself, a rope ride to the boarding point on the player's side, a boat to itself.
Transform* LandscapeZonesAnchorSearcher::LeadPoint(Building* building, const Vector3& from, LandscapeZoneConfig* zone) {
    // With A and B pointing at each other, A yields A; if B points at C instead, A yields C. A
    // teleport without a pair yields itself.
    if (Teleport* teleport = building->Teleport()) {
        Teleport* pair = teleport->TeleportTo();
        Teleport* back = pair ? pair->TeleportTo() : nullptr;
        return back ? back->transform() : teleport->transform();
    }
    if (Stairs* stairs = building->Stairs()) {
        std::optional<StairInfoResult> info = stairs->GetStairInfoResult(from);
        return info ? info->ClosestAnchor : nullptr;
    }
    if (ElevatorController* elevator = building->Elevator()) return elevator->transform();
    if (BungieController* bungie = building->Bungie()) return bungie->GetClosestAnchor(zone);
    if (::SledHill* hill = building->SledHill()) return hill->GetClosestAnchor(zone);
    if (BoatController* boat = building->Boat()) return boat->transform();
    return nullptr;
}

// An empty result has two meanings: the character is already in the wanted zone, or no route was
// found. Only the second is logged as an error.
std::optional<Route> LandscapeZonesAnchorSearcher::GetClosestBuildingsToCharacter(
    Transform* characterTransform, IInLandscapeZone* characterLandscapeZone, LandscapeZoneConfig* estimatedLandscape) {
    LandscapeZoneConfig* characterZone = ZoneOf(characterLandscapeZone);
    if (characterZone == estimatedLandscape) return std::nullopt;
    const Vector3 at = characterTransform ? characterTransform->position() : Vector3(0);
    for (const platform::Ref<Building>& ref : buildings) {
        Building* building = ref.Get();
        if (!building) continue;
        // A building with a rope, boat or hill is judged by that alone in this loop: if it does
        // not join the two zones, its far end is not tried.
        if (BungieController* bungie = building->Bungie()) {
            if (RopeJoins(bungie, characterZone, estimatedLandscape)) return Route{building};
            continue;
        }
        if (BoatController* boat = building->Boat()) {
            if (boat->Joins(characterZone, estimatedLandscape)) return Route{building};
            continue;
        }
        if (::SledHill* hill = building->SledHill()) {
            const bool down = hill->UpExitZone() == characterZone && hill->DownExitZone() == estimatedLandscape;
            const bool up = hill->DownExitZone() == characterZone && hill->UpExitZone() == estimatedLandscape;
            if (down || up) return Route{building};
            continue;
        }
        // The far end must be in the searcher's own list too, so a pair that bots are to ignore
        // makes no direct route.
        Building* far = FarEnd(building);
        if (far && building->CurrentLandscapeZone() == characterZone && Holds(far) &&
            far->CurrentLandscapeZone() == estimatedLandscape)
            return Route{building};
    }
    // Stairs come in a second pass, so a direct rope, boat, hill, teleport or elevator wins over
    // direct stairs wherever they stand in the list.
    for (const platform::Ref<Building>& ref : buildings) {
        Stairs* stairs = ref ? ref->Stairs() : nullptr;
        if (!stairs) continue;
        std::optional<StairInfoResult> info = stairs->GetStairInfoResult(at);
        // Which end is closest depends on the character's position, so stairs match only if the
        // end near the character is in its zone.
        if (info && info->ClosestConfig == characterZone && info->DistantConfig == estimatedLandscape)
            return Route{ref.Get()};
    }
    if (std::optional<Route> route = FindBestZonesRecursively({}, at, characterZone, estimatedLandscape)) return route;
    platform::Log::Error("Didn't find anything! estimatedLandscape: {0}",
                         estimatedLandscape ? estimatedLandscape->Name() : std::string("none"));
    return std::nullopt;
}

// Adds the building and goes on from the zone on its other side. With a rope from A to B and a
// boat between B and C, a character in A bound for C gets the route boat, rope: the boat leaves B
// as the next target, and the rope's InZone is A, which ends the search.
std::optional<Route> LandscapeZonesAnchorSearcher::Via(const Route& processed, Building* building,
                                                       LandscapeZoneConfig* from,
                                                       LandscapeZoneConfig* playerLandscape) {
    Route extended = Extended(processed, building);
    if (from == playerLandscape) return extended;
    return FindBestZonesRecursively(extended, building->transform()->position(), playerLandscape, from);
}

// Searches depth-first in list order and returns the first complete route, which need not be the
// shortest. estimatedLandscape is the zone to be reached at this depth; each building taken
// replaces it with the zone on its other side. closestPoint serves only to ask stairs for their
// ends.
std::optional<Route> LandscapeZonesAnchorSearcher::FindBestZonesRecursively(const Route& processed,
                                                                            const Vector3& closestPoint,
                                                                            LandscapeZoneConfig* playerLandscape,
                                                                            LandscapeZoneConfig* estimatedLandscape) {
    for (const platform::Ref<Building>& ref : buildings) {
        Building* building = ref.Get();
        if (!building || Contains(processed, building)) continue;
        if (BungieController* bungie = building->Bungie()) {
            for (const BungieLandscapeInfo& info : bungie->Zones()) {
                if (info.OutZone != estimatedLandscape) continue;
                if (auto found = Via(processed, building, info.InZone, playerLandscape)) return found;
            }
            continue;
        }
        if (::SledHill* hill = building->SledHill()) {
            if (hill->DownExitZone() == estimatedLandscape)
                if (auto found = Via(processed, building, hill->UpExitZone(), playerLandscape)) return found;
            if (hill->UpExitZone() == estimatedLandscape)
                if (auto found = Via(processed, building, hill->DownExitZone(), playerLandscape)) return found;
            continue;
        }
        if (BoatController* boat = building->Boat()) {
            const std::vector<LandscapeZoneConfig*> shores = boat->ShoreZones();
            // A boat joins each of its shores with the others, so the shores other than the wanted
            // one are tried in turn as the place to board.
            if (std::find(shores.begin(), shores.end(), estimatedLandscape) == shores.end()) continue;
            for (LandscapeZoneConfig* other : shores) {
                if (other == estimatedLandscape) continue;
                if (auto found = Via(processed, building, other, playerLandscape)) return found;
            }
            continue;
        }
        // A building that has a teleport or elevator as well as stairs is left to the far-end code
        // below.
        if (Stairs* stairs = building->Stairs(); stairs && !building->Teleport() && !building->Elevator()) {
            std::optional<StairInfoResult> info = stairs->GetStairInfoResult(closestPoint);
            if (!info) continue;
            LandscapeZoneConfig* other = nullptr;
            if (info->DistantConfig == estimatedLandscape)
                other = info->ClosestConfig;
            else if (info->ClosestConfig == estimatedLandscape)
                other = info->DistantConfig;
            else
                continue;
            if (auto found = Via(processed, building, other, playerLandscape)) return found;
            continue;
        }
        if (building->CurrentLandscapeZone() != estimatedLandscape) continue;
        Building* far = FarEnd(building);
        if (!far || Contains(processed, far)) continue;
        // FarEnd returned a building, so there is a teleport with a pair or an elevator with an
        // exit, and neither pointer needs a test here.
        platform::Component* farPart = building->Teleport()
                                           ? static_cast<platform::Component*>(building->Teleport()->TeleportTo())
                                           : building->Elevator()->ExitElevator();
        LandscapeZoneConfig* farZone = ZoneAbove(farPart);
        // far stands in the character's own zone, so it is what the character walks to: it goes in
        // as the last element, and the building at the other end is left out.
        if (farZone == playerLandscape) return Extended(processed, far);
        if (auto found = FindBestZonesRecursively(Extended(processed, building), building->transform()->position(),
                                                  playerLandscape, farZone))
            return found;
    }
    // A dead end at this depth only: a calling level of the search goes on with its next
    // candidate.
    return std::nullopt;
}
