#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "world/mining/IMiningZone.h"

#include <vector>

// The level's registry of mining zones, in registration order. Zones are never removed.
class MiningController : public platform::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void AddZone(IMiningZone* zone);
    // The qualifying zone whose object is nearest; the earlier-registered one wins a tie.
    IMiningZone* FindClosest(ThingConfig* targetThing, const platform::Vector3& targetPosition) const;
    // Qualifying zones in registration order, or by ascending distance of their objects.
    std::vector<IMiningZone*> FindAll(ThingConfig* targetThing, const platform::Vector3& targetPosition,
                                      bool sortByDistance) const;
    const std::vector<platform::Ref<IMiningZone>>& AllZones() const { return allZones; }

private:
    // Zones that can yield anything, and the target kind when one is given.
    static bool Qualifies(IMiningZone* zone, ThingConfig* targetThing);
    static float SqrDistanceTo(IMiningZone* zone, const platform::Vector3& targetPosition);

    std::vector<platform::Ref<IMiningZone>> allZones;
};
