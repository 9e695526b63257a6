#pragma once
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "player/units/IClimbableStairs.h"
#include "world/buildings/IDependentBuildings.h"
#include "world/mining/MiningResult.h"
#include "world/mining/NearestBlock.h"

#include <unordered_set>

namespace platform {
class GameObject;
}
class MiningUnit;
class ThingConfig;

// A minable area: solid and vertical zones and the zone spawners. The climbing mode's ground rays pass
// through it.
class IMiningZone : public IDependentBuildings, public IClimbRayIgnored {
public:
    virtual bool CanMine() const = 0;
    // The zone's object; its position serves distance searches.
    virtual platform::GameObject* SceneObject() const = 0;
    virtual const std::unordered_set<ThingConfig*>& ExpectedThings() const = 0;
    virtual bool IsEmpty() const = 0;
    virtual bool IgnoredByBots() const = 0;
    virtual platform::Event<IMiningZone*>& OnChange() = 0;
    virtual platform::Event<const MiningResult&>& OnMined() = 0;
    virtual NearestBlock GetNearest(const platform::Vector3& forPos, float maxDistance) = 0;
    virtual MiningResult Mine(MiningUnit* forUnit, int multiplier, float miningRange) = 0;
    // Takes up to maxCount things of a kind out without dropping them; returns how many count as removed.
    virtual int RemoveCount(MiningUnit* forUnit, ThingConfig* thingConfig, int maxCount) = 0;
};
