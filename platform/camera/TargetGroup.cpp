/*
 * Reduces a list of weighted points to one bounding sphere and keeps the group's transform at its
 * centre. Members without a live target or a positive weight stay in the list but count neither
 * for the emptiness test nor for the sphere. The group is known to the camera rig only between
 * OnEnable and OnDisable.
 */
#include "platform/camera/TargetGroup.h"

#include "platform/camera/CameraRig.h"
#include "platform/core/Registration.h"

namespace platform {

BLOCKYARD_REGISTER(TargetGroup);

void TargetGroup::AddMember(Transform* target, float weight, float radius) {
    if (!target || FindMember(target) >= 0) return;
    members.push_back(Member{target, weight, radius});
}

void TargetGroup::RemoveMember(const Transform* target) {
    int i = FindMember(target);
    if (i >= 0) members.erase(members.begin() + i);
}

int TargetGroup::FindMember(const Transform* target) const {
    for (size_t i = 0; i < members.size(); ++i)
        if (members[i].target.Get() == target) return static_cast<int>(i);
    return -1;
}

bool TargetGroup::IsEmpty() const {
    for (const Member& m : members)
        if (m.target && m.weight > 0) return false;
    return true;
}

TargetGroup::Sphere TargetGroup::BoundingSphere() const {
    Sphere s;
    float total = 0;
    for (const Member& m : members) {
        if (!m.target || m.weight <= 0) continue;
        s.center += m.target->position() * m.weight;
        total += m.weight;
    }
    // With no usable member the mean would divide by zero, so the group's own position and radius
    // 0 are returned.
    if (total <= 0) {
        s.center = transform()->position();
        return s;
    }
    // Weight 1 at x = 0 and weight 3 at x = 4 give 12 / 4 = 3.
    s.center /= total;
    for (const Member& m : members) {
        if (!m.target || m.weight <= 0) continue;
        // Weight moves the centre but does not scale a member's radius; a negative radius counts
        // as 0.
        s.radius = std::max(s.radius, glm::length(m.target->position() - s.center) + std::max(0.0f, m.radius));
    }
    return s;
}

void TargetGroup::UpdateTransform() {
    if (IsEmpty()) return;
    for (const Member& m : members)
        if (m.target && m.target->IsChildOf(transform())) return;  // moving the group would move its members
    transform()->SetPosition(BoundingSphere().center);
}

void TargetGroup::OnEnable() {
    CameraRig::Get().Register(this);
}

void TargetGroup::OnDisable() {
    // Find may return null, so disabling also works when there is no rig.
    if (auto* rig = CameraRig::Find()) rig->Unregister(this);
}

}  // namespace platform
