#include "world/mining/MiningController.h"

#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"

#include <algorithm>

BLOCKYARD_REGISTER(MiningController);

void MiningController::AddZone(IMiningZone* zone) {
    if (zone) allZones.emplace_back(zone);
}

bool MiningController::Qualifies(IMiningZone* zone, ThingConfig* targetThing) {
    if (!zone) return false;
    const auto& expected = zone->ExpectedThings();
    if (expected.empty()) return false;
    return !targetThing || expected.count(targetThing) > 0;
}

float MiningController::SqrDistanceTo(IMiningZone* zone, const platform::Vector3& targetPosition) {
    const platform::Vector3 d = zone->SceneObject()->transform()->position() - targetPosition;
    return glm::dot(d, d);
}

IMiningZone* MiningController::FindClosest(ThingConfig* targetThing, const platform::Vector3& targetPosition) const {
    IMiningZone* best = nullptr;
    float bestDistance = 0;
    for (const auto& ref : allZones) {
        IMiningZone* zone = ref.Get();
        if (!Qualifies(zone, targetThing)) continue;
        const float distance = SqrDistanceTo(zone, targetPosition);
        if (!best || distance < bestDistance) {
            best = zone;
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<IMiningZone*> MiningController::FindAll(ThingConfig* targetThing, const platform::Vector3& targetPosition,
                                                    bool sortByDistance) const {
    std::vector<IMiningZone*> found;
    for (const auto& ref : allZones)
        if (Qualifies(ref.Get(), targetThing)) found.push_back(ref.Get());
    if (sortByDistance)
        std::stable_sort(found.begin(), found.end(), [&](IMiningZone* a, IMiningZone* b) {
            return SqrDistanceTo(a, targetPosition) < SqrDistanceTo(b, targetPosition);
        });
    return found;
}

void MiningController::Awake() {
    InGameContext::Enter<MiningController>(this);
}

void MiningController::OnDestroy() {
    InGameContext::Leave<MiningController>(this);
}
