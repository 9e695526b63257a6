/*
 * Places a camera for one frame from its follow and look-at targets and derives the lens to show.
 * UpdateState copies the configured lens, moves the position, turns from that new position, and
 * may then override the copied lens so that a target group fits. Enabling the camera or forcing
 * its pose sets snap_, which lets the next update skip damping and is cleared at its end.
 */
#include "platform/camera/VirtualCamera.h"

#include "platform/camera/CameraRig.h"
#include "platform/camera/TargetGroup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"

#include <cmath>

namespace platform {

BLOCKYARD_REGISTER(VirtualCamera);

float DampingFactor(float damping, float dt) {
    if (damping <= 0) return 1;
    if (dt <= 0) return 0;
    // The gap left is 0.01^(dt / damping), so the result does not depend on how time is cut into
    // frames: with damping 1, one step of 0.5 leaves 10 %, and two leave 1 %.
    return 1 - std::exp(-std::log(100.0f) * dt / damping);
}

namespace {

TargetGroup* GroupOf(Transform* t) {
    if (!t) return nullptr;
    auto* group = t->GetComponent<TargetGroup>();
    // An empty group is treated as a plain transform, so callers fall back to its position.
    return group && !group->IsEmpty() ? group : nullptr;
}

// The half angle that limits a view: the vertical one, or the horizontal one when the view is narrower.
float LimitingHalfAngle(const CameraLens& lens, float aspect) {
    float vertical = glm::radians(std::clamp(lens.fieldOfView, 1.0f, 179.0f)) / 2;
    // With a vertical half angle of 45° and aspect 0.5 this is atan(0.5), about 26.6°, which then
    // is the limit.
    float horizontal = std::atan(std::tan(vertical) * aspect);
    return std::min(vertical, horizontal);
}

}  // namespace

void VirtualCamera::ForceCameraPosition(const Vector3& position, const Quaternion& rotation) {
    transform()->SetPositionAndRotation(position, rotation);
    snap_ = true;
}

// Needs a live follow target, which UpdateState checks first. It may write stateLens_, so it must
// run after the lens has been copied there.
Vector3 VirtualCamera::FollowGoal(float aspect) {
    Transform* target = follow.Get();
    TargetGroup* group = GroupOf(target);
    if (!group) return target->position() + followOffset;
    TargetGroup::Sphere sphere = group->BoundingSphere();
    float length = glm::length(followOffset);
    // An offset of almost no length has no direction; the camera then backs away along its own
    // view.
    Vector3 direction = length > 1e-5f ? followOffset / length : -transform()->forward();
    float radius = sphere.radius * groupFramingPadding;
    if (lens.orthographic) {
        // Radius 3 at aspect 0.5 gives 6, as 6 * 0.5 = 3 still covers the radius across the narrow
        // side.
        stateLens_.orthographicSize = radius / std::min(1.0f, aspect);
        return sphere.center + direction * length;
    }
    // The view's edge touches the sphere where sin(half angle) = radius / distance: radius 2 at
    // 30° needs distance 4.
    return sphere.center + direction * (radius / std::sin(LimitingHalfAngle(lens, aspect)));
}

void VirtualCamera::UpdateState(float dt, float aspect) {
    stateLens_ = lens;
    Transform* self = transform();
    Vector3 position = self->position();
    Quaternion rotation = self->rotation();
    if (follow) position = glm::mix(position, FollowGoal(aspect), snap_ ? 1.0f : DampingFactor(followDamping, dt));
    if (Transform* aim = lookAt.Get()) {
        TargetGroup* group = GroupOf(aim);
        TargetGroup::Sphere sphere;
        Vector3 point = aim->position();
        if (group) {
            sphere = group->BoundingSphere();
            point = sphere.center;
        }
        Vector3 toPoint = point - position;
        // At the target itself there is no direction to look in, so the old rotation stays.
        if (glm::length(toPoint) > 1e-5f) {
            Quaternion goal = LookRotation(toPoint);
            rotation = snap_ ? goal : glm::slerp(rotation, goal, DampingFactor(lookAtDamping, dt));
        }
        // A group only looked at is framed by the lens.
        if (group && GroupOf(follow.Get()) != group) {
            float radius = sphere.radius * groupFramingPadding;
            float distance = glm::length(toPoint);
            if (lens.orthographic) {
                stateLens_.orthographicSize = radius / std::min(1.0f, aspect);
            } else if (distance > radius) {
                float half = std::asin(radius / distance);
                // In a narrow view the half angle must fit across, so it is converted back to the
                // vertical angle the lens stores.
                float vertical = aspect < 1 ? std::atan(std::tan(half) / aspect) : half;
                stateLens_.fieldOfView = std::clamp(glm::degrees(2 * vertical), 1.0f, 179.0f);
            } else {
                // Inside the sphere asin has no valid input; the widest angle is used.
                stateLens_.fieldOfView = 179;
            }
        }
    }
    self->SetPositionAndRotation(position, rotation);
    snap_ = false;
}

void VirtualCamera::OnEnable() {
    CameraRig& rig = CameraRig::Get();
    activationStamp_ = rig.NextActivationStamp();
    rig.Register(this);
    stateLens_ = lens;
    snap_ = true;
}

void VirtualCamera::OnDisable() {
    if (auto* rig = CameraRig::Find()) rig->Unregister(this);
}

}  // namespace platform
