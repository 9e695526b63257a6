#pragma once
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "world/mining/MiningResult.h"
#include "world/mining/NearestBlock.h"

#include <unordered_set>

namespace platform {
class GameObject;
}
class MiningUnit;
class ThingConfig;

// A single minable object with durability: a tree, a rock, a crystal. Mining units reach it through the spawner
// zone that holds it.
class IMiningObject {
public:
    virtual ~IMiningObject() = default;
    virtual bool CanMine() const = 0;
    virtual platform::GameObject* SceneObject() const = 0;
    // Raised after a hit or a removal.
    virtual platform::Event<IMiningObject*>& OnChange() = 0;
    virtual const std::unordered_set<ThingConfig*>& ExpectedThings() = 0;
    // One hit; reach is measured from the unit's position moved by offset.
    virtual MiningResult Mine(MiningUnit* forUnit, int multiplier, float miningRange,
                              const platform::Vector3& offset) = 0;
    virtual NearestBlock GetNearest(const platform::Vector3& forPos, float maxDistance) = 0;
    // Wears it down by up to maxCount without dropping things; returns by how much.
    virtual int RemoveCount(MiningUnit* forUnit, ThingConfig* thingConfig, int maxCount) = 0;
};
