#include "world/mining/MiningObject.h"

#include "economy/drops/DropItemController.h"
#include "economy/things/ThingConfig.h"
#include "frame/helpers/MathHelper.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "player/combat/HealthExtensions.h"
#include "world/mining/Durability.h"
#include "world/mining/MiningUnit.h"

#include <algorithm>

BLOCKYARD_REGISTER(MiningObject);

using platform::Vector3;

namespace {}  // namespace

void MiningObject::Awake() {
    durability = GetComponent<::Durability>();
    dropItemController = InGameContext::Find<DropItemController>();
}

bool MiningObject::CanMine() const {
    const ::Durability* own = durability.Get();
    return !own || own->CurrentHealth() > 0;
}

const std::unordered_set<ThingConfig*>& MiningObject::ExpectedThings() {
    if (expectedThings.empty() && thingToSpawn) expectedThings.insert(thingToSpawn);
    return expectedThings;
}

NearestBlock MiningObject::GetNearest(const Vector3& forPos, float maxDistance) {
    const Vector3 position = transform()->position();
    if (!CanMine() || MathHelper::SqrDistance(forPos, position) > maxDistance * maxDistance)
        return NearestBlock::Empty();
    NearestBlock found;
    found.Successes = true;
    found.BlockPosition = position;
    found.ThingConfig = thingToSpawn;
    found.BlockSize = blockSize;
    return found;
}

MiningResult MiningObject::Mine(MiningUnit* forUnit, int multiplier, float miningRange, const Vector3& offset) {
    if (!forUnit || !thingToSpawn || !CanMine()) return MiningResult::Empty();
    const Vector3 position = transform()->position();
    if (MathHelper::SqrDistance(forUnit->transform()->position() + offset, position) > miningRange * miningRange)
        return MiningResult::Empty();
    // An object placed before the level's drops existed looks for them again.
    if (!dropItemController) dropItemController = InGameContext::Find<DropItemController>();

    for (int i = 0; i < multiplier; ++i) {
        const float a = platform::Random::Range(-1.0f, 1.0f);
        const float b = platform::Random::Range(-1.0f, 1.0f);
        ThingPtr thing =
            thingToSpawn->CrateOne(position + Vector3(0, 1, 0), platform::IdentityRotation(), platform::Vectors::one);
        if (!thing) continue;
        Vector3 d(a, 0, b);
        const float length = glm::length(d);
        d = length > 0.00001f ? d / length : Vector3(0);
        const Vector3 spot = forUnit->DropSpotWithinReach(position + Vector3(0, 0.5f, 0) + d * dropRadius);
        if (dropItemController) dropItemController->AddItem(thing, spot, MINED_DROP_LOCK_SECONDS);
    }
    HealthExtensions::DoDamage(durability.Get(), 1, gameObject());
    onChange.Raise(this);

    MiningResult result;
    result.Successes = true;
    result.SpawnedCount = multiplier;
    result.BlockPosition = position;
    result.ThingConfig = thingToSpawn;
    return result;
}

int MiningObject::RemoveCount(MiningUnit* /*forUnit*/, ThingConfig* thingConfig, int maxCount) {
    if (!thingConfig || thingConfig != thingToSpawn || maxCount <= 0) return 0;
    ::Durability* own = durability.Get();
    // Without a durability nothing wears, so nothing counts as removed.
    if (!own) return 0;
    const int n = std::min(maxCount, own->CurrentHealth());
    HealthExtensions::DoDamage(own, n, gameObject());
    onChange.Raise(this);
    return n;
}
