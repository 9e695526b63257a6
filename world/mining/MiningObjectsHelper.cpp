/*
 * Spawns mining objects from templates, gathers the kinds they yield and sizes a zone's trigger. A
 * spawner places an object with Place, feeds it to AddKinds, and passes its point positions to
 * FitTrigger.
 */
#include "world/mining/MiningObjectsHelper.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"

using platform::Vector3;

IMiningObject* MiningObjectsHelper::Place(platform::Template* prefab, const Vector3& position,
                                          platform::Transform* parent) {
    if (!prefab) return nullptr;
    platform::GameObject* copy = platform::Instantiate(prefab, position, platform::IdentityRotation(), parent);
    if (!copy) return nullptr;
    auto* object = copy->GetComponent<IMiningObject>();
    if (!object) {
        platform::Log::Error("Template {0} has no mining object", prefab->Name());
        // The copy is already in the scene, so returning without destroying it would leave an
        // object that no zone tracks.
        platform::Destroy(copy);
    }
    return object;
}

void MiningObjectsHelper::AddKinds(IMiningObject* object, std::unordered_set<ThingConfig*>& kinds) {
    if (!object) return;
    for (ThingConfig* kind : object->ExpectedThings())
        kinds.insert(kind);
}

void MiningObjectsHelper::FitTrigger(platform::Component* owner, const std::vector<Vector3>& points) {
    if (points.empty()) return;
    platform::Transform* t = owner->transform();
    // Both corners start at the local origin, which keeps the owner's own position inside the box.
    // Points at local x 3 and 5 give lo 0 and hi 5, hence center 2.5 and size 9 with the margin.
    Vector3 lo(0), hi(0);
    for (const Vector3& point : points) {
        const Vector3 local = t->InverseTransformPoint(point);
        lo = glm::min(lo, local);
        hi = glm::max(hi, local);
    }
    auto* trigger = owner->GetComponent<platform::BoxCollider>();
    if (!trigger) trigger = owner->gameObject()->AddComponent<platform::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetCenter((lo + hi) * 0.5f);
    trigger->SetSize(hi - lo + Vector3(4, 4, 4));
}
