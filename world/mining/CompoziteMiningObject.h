#pragma once
#include "platform/core/Component.h"
#include "world/mining/IMiningObject.h"

#include <vector>

class MiningObject;

// Several mining objects mined as one, part by part (the crown, then the trunk of a tree): each hit goes to the
// part nearest to the miner, and a worn-out part is destroyed.
class CompoziteMiningObject : public platform::Component, public IMiningObject {
public:
    void Awake() override;

    // A part whose durability was bad from the start never counts.
    bool CanMine() const override;
    platform::GameObject* SceneObject() const override { return gameObject(); }
    platform::Event<IMiningObject*>& OnChange() override { return onChange; }
    const std::unordered_set<ThingConfig*>& ExpectedThings() override { return expectedThings; }
    MiningResult Mine(MiningUnit* forUnit, int multiplier, float miningRange, const platform::Vector3& offset) override;
    NearestBlock GetNearest(const platform::Vector3& forPos, float maxDistance) override;
    int RemoveCount(MiningUnit* forUnit, ThingConfig* thingConfig, int maxCount) override;

    // The live part with the least distance; the earlier one wins a tie.
    MiningObject* GetClosestObject(const platform::Vector3& from) const;
    int ActiveCount() const { return activeCount; }

private:
    void OnChangeZone(IMiningObject* part);
    MiningObject* LivePart(size_t index) const;

    struct Part {
        platform::Ref<MiningObject> Object;
        platform::Subscription Subscription;
        bool Removed = false;
    };
    std::vector<Part> innerZones;
    int activeCount = 0;
    platform::Event<IMiningObject*> onChange;
    std::unordered_set<ThingConfig*> expectedThings;
};
