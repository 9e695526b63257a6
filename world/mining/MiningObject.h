#pragma once
#include "platform/core/Component.h"
#include "world/mining/IMiningObject.h"

class DropItemController;
class Durability;

// A minable object that drops its kind on every hit and loses one point of durability per hit, whatever the
// count dropped. Without a durability it never wears out.
class MiningObject : public platform::Component, public IMiningObject {
public:
    ThingConfig* thingToSpawn = nullptr;
    float dropRadius = 2;
    float blockSize = 1;

    template <class V>
    void Fields(V& v) {
        v("thingToSpawn", thingToSpawn);
        v("dropRadius", dropRadius);
        v("blockSize", blockSize);
    }

    void Awake() override;

    bool CanMine() const override;
    platform::GameObject* SceneObject() const override { return gameObject(); }
    platform::Event<IMiningObject*>& OnChange() override { return onChange; }
    const std::unordered_set<ThingConfig*>& ExpectedThings() override;
    MiningResult Mine(MiningUnit* forUnit, int multiplier, float miningRange, const platform::Vector3& offset) override;
    NearestBlock GetNearest(const platform::Vector3& forPos, float maxDistance) override;
    int RemoveCount(MiningUnit* forUnit, ThingConfig* thingConfig, int maxCount) override;

    ThingConfig* ThingToSpawn() const { return thingToSpawn; }
    ::Durability* Durability() const { return durability.Get(); }

private:
    platform::Ref<::Durability> durability;
    platform::Ref<DropItemController> dropItemController;
    platform::Event<IMiningObject*> onChange;
    std::unordered_set<ThingConfig*> expectedThings;
};
