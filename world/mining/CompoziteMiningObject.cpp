#include "world/mining/CompoziteMiningObject.h"

#include "frame/helpers/MathHelper.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "world/mining/MiningObject.h"
#include "world/mining/MiningUnit.h"

BLOCKYARD_REGISTER(CompoziteMiningObject);

using platform::Vector3;

void CompoziteMiningObject::Awake() {
    const auto parts = gameObject()->GetComponentsInChildren<MiningObject>(true);
    innerZones.clear();
    innerZones.reserve(parts.size());
    for (MiningObject* part : parts) {
        Part entry;
        entry.Object = part;
        entry.Subscription = part->OnChange().Subscribe([this](IMiningObject* changed) { OnChangeZone(changed); });
        innerZones.push_back(std::move(entry));
        if (part->ThingToSpawn()) expectedThings.insert(part->ThingToSpawn());
    }
    activeCount = static_cast<int>(innerZones.size());
}

// Destroyed objects stay in the scene until the frame ends: a removed part is passed over at once.
MiningObject* CompoziteMiningObject::LivePart(size_t index) const {
    const Part& part = innerZones[index];
    if (part.Removed) return nullptr;
    MiningObject* object = part.Object.Get();
    return object && object->CanMine() ? object : nullptr;
}

void CompoziteMiningObject::OnChangeZone(IMiningObject* changed) {
    if (!changed || changed->CanMine()) return;
    for (Part& part : innerZones) {
        if (part.Removed || part.Object.Get() != changed) continue;
        part.Removed = true;
        part.Subscription.Reset();
        --activeCount;
        platform::Destroy(changed->SceneObject());
        onChange.Raise(this);
        return;
    }
}

bool CompoziteMiningObject::CanMine() const {
    if (activeCount <= 0) return false;
    for (size_t i = 0; i < innerZones.size(); ++i)
        if (LivePart(i)) return true;
    return false;
}

MiningObject* CompoziteMiningObject::GetClosestObject(const Vector3& from) const {
    MiningObject* best = nullptr;
    float bestDistance = 0;
    for (size_t i = 0; i < innerZones.size(); ++i) {
        MiningObject* part = LivePart(i);
        if (!part) continue;
        const float distance = MathHelper::SqrDistance(from, part->transform()->position());
        if (!best || distance < bestDistance) {
            best = part;
            bestDistance = distance;
        }
    }
    return best;
}

MiningResult CompoziteMiningObject::Mine(MiningUnit* forUnit, int multiplier, float miningRange,
                                         const Vector3& offset) {
    if (!forUnit) return MiningResult::Empty();
    MiningObject* part = GetClosestObject(forUnit->transform()->position());
    return part ? part->Mine(forUnit, multiplier, miningRange, offset) : MiningResult::Empty();
}

NearestBlock CompoziteMiningObject::GetNearest(const Vector3& forPos, float maxDistance) {
    MiningObject* part = GetClosestObject(forPos);
    return part ? part->GetNearest(forPos, maxDistance) : NearestBlock::Empty();
}

int CompoziteMiningObject::RemoveCount(MiningUnit* /*forUnit*/, ThingConfig* thingConfig, int maxCount) {
    int total = 0;
    for (size_t i = 0; i < innerZones.size() && maxCount > 0; ++i) {
        MiningObject* part = LivePart(i);
        if (!part) continue;
        const int removed = part->RemoveCount(nullptr, thingConfig, maxCount);
        maxCount -= removed;
        total += removed;
    }
    onChange.Raise(this);
    return total;
}
