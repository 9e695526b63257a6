#pragma once
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <optional>
#include <vector>

class Building;
class BungieController;
class IInLandscapeZone;
class LandscapeZoneConfig;
namespace platform {
class Transform;
}

// Finds the chain of connector buildings (teleports, stairs, elevators, rope rides, boats) from a character's landscape
// zone to a target zone, and the point to walk to first. The route found first in the scene's order wins, not the
// shortest.
class LandscapeZonesAnchorSearcher {
public:
    using Route = std::vector<Building*>;

    // Every active building of the scene not ignored by bots, in scene order, and the player; taken once.
    LandscapeZonesAnchorSearcher();
    LandscapeZonesAnchorSearcher(std::vector<Building*> buildings, platform::Transform* player);

    // Where to lead the player to reach the target, which lies in the given zone: the target itself in the
    // player's zone or when no route leads there.
    platform::Transform* GetClosestTransformToPlayer(platform::Transform* estimatedTransform,
                                                     LandscapeZoneConfig* estimatedLandscape);
    // The connectors from the character's zone to the target zone, ordered from the target zone back: the last is
    // the one the character uses first. None in the target zone already or when nothing leads there.
    std::optional<Route> GetClosestBuildingsToCharacter(platform::Transform* characterTransform,
                                                        IInLandscapeZone* characterLandscapeZone,
                                                        LandscapeZoneConfig* estimatedLandscape);
    std::optional<Route> FindBestZonesRecursively(const Route& processedBuildings,
                                                  const platform::Vector3& closestPoint,
                                                  LandscapeZoneConfig* playerLandscape,
                                                  LandscapeZoneConfig* estimatedLandscape);

    const std::vector<platform::Ref<Building>>& Buildings() const { return buildings; }

private:
    // The route on through the building, which leads from the given zone into the one searched for.
    std::optional<Route> Via(const Route& processed, Building* building, LandscapeZoneConfig* from,
                             LandscapeZoneConfig* playerLandscape);
    bool Holds(const Building* building) const;
    // The building at the other end of an elevator or a teleport (the teleport wins); none for other buildings.
    static Building* FarEnd(Building* building);
    static platform::Transform* LeadPoint(Building* building, const platform::Vector3& from,
                                          LandscapeZoneConfig* playerZone);
    // A ride of the rope goes from the one zone to the other.
    static bool RopeJoins(BungieController* bungie, LandscapeZoneConfig* from, LandscapeZoneConfig* to);

    platform::Ref<IInLandscapeZone> PlayerLandscapeZone;
    std::vector<platform::Ref<Building>> buildings;
    platform::Ref<platform::Transform> playerTransform;
};
