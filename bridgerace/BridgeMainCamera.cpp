/*
 * Frames the player and the carried stack with a target group of two points, both children of the
 * object the camera first looked at. A change in the backpack calls `Repos`, which measures the
 * stack, works out where the points belong and starts the `Zoom` routine that eases them there
 * over several frames. `CurrentHeight` reports the eased position, not the goal, so its readers
 * move in step with the view.
 */
#include "bridgerace/BridgeMainCamera.h"

#include "economy/backpack/BackPackController.h"
#include "frame/helpers/MathHelper.h"
#include "platform/camera/TargetGroup.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

BLOCKYARD_REGISTER(BridgeMainCamera);

using platform::Vector3;

namespace {
// Critically damped approach with no speed limit, axis by axis.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime, float dt) {
    Vector3 out;
    // Each axis keeps its own speed in `velocity`, which the caller must hold on to between
    // frames.
    for (int axis = 0; axis < 3; ++axis)
        out[axis] = MathHelper::SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, dt);
    return out;
}

platform::Transform* MakePoint(const char* name, platform::Transform* parent) {
    platform::GameObject* go = platform::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(Vector3(0));
    return go->transform();
}
}  // namespace

void BridgeMainCamera::Start() {
    cam = GetComponent<platform::VirtualCamera>();
    // The player is read from `lookAt` before that field is pointed at the group below.
    platform::Transform* target = cam ? cam->lookAt.Get() : nullptr;
    backPack = target ? target->gameObject()->GetComponent<BackPackController>() : nullptr;
    // Without a backpack no points are made, the camera keeps its targets and `CurrentHeight`
    // stays 0.
    if (!backPack) return;
    platform::Transform* groupObject = MakePoint("BridgeCameraGroup", target);
    groupPointUp = MakePoint("BridgeCameraUp", target);
    groupPointDown = MakePoint("BridgeCameraDown", target);
    group = groupObject->gameObject()->AddComponent<platform::TargetGroup>();
    // The lower point carries the larger radius, `baseSize`, so the view has room round the player
    // even with no stack.
    group->AddMember(groupPointDown.Get(), 1, baseSize);
    group->AddMember(groupPointUp.Get(), 1, 1);
    cam->lookAt = groupObject;
    cam->follow = groupObject;
    Repos();
    changed_ = backPack->OnChange.Subscribe([this] { Repos(); });
}

float BridgeMainCamera::CurrentHeight() const {
    return groupPointUp ? groupPointUp->localPosition().y : 0;
}

float BridgeMainCamera::StackHeight() const {
    // An empty backpack counts as height 1, or `maxHeight` if that is smaller.
    if (!backPack || backPack->IsEmpty()) return std::min(1.0f, maxHeight);
    // Measured from the first item's offset to the last one's, so a single item gives 0.
    const float h = backPack->GetOffset(backPack->Count() - 1).y - backPack->GetOffset(0).y;
    return std::clamp(h, 0.0f, maxHeight);
}

Vector3 BridgeMainCamera::DownTarget(float height) const {
    // Stays at 1 up to `baseSize`, then sinks 0.3 per unit: with a base of 8, height 18 gives 1 -
    // 0.3 × 10 = -2.
    return Vector3(0, 1 - 0.3f * (std::max(height, baseSize) - baseSize), 0);
}

Vector3 BridgeMainCamera::UpTarget(float height) const {
    return Vector3(0, height + 1, 0);
}

void BridgeMainCamera::Repos() {
    const float h = StackHeight();
    // The running zoom must end first, or two routines would pull the same points towards
    // different goals. The velocities are kept, so the new movement carries on from the old speed.
    StopAllRoutines();
    if (isActiveAndEnabled()) StartRoutine(Zoom(DownTarget(h), UpTarget(h)));
}

platform::Routine BridgeMainCamera::Zoom(Vector3 downPos, Vector3 upPose) {
    while (groupPointUp && groupPointDown) {
        if (glm::distance(groupPointDown->localPosition(), downPos) <= 0.01f &&
            glm::distance(groupPointUp->localPosition(), upPose) <= 0.01f) {
            velocityDown = velocityUp = Vector3(0);
            co_return;
        }
        co_await platform::NextFrame{};
        // The points may have been destroyed during the wait, so they are checked again before
        // use.
        if (!groupPointUp || !groupPointDown) co_return;
        const float dt = platform::Time::deltaTime();
        groupPointDown->SetLocalPosition(SmoothDamp(groupPointDown->localPosition(), downPos, velocityDown, 1, dt));
        groupPointUp->SetLocalPosition(SmoothDamp(groupPointUp->localPosition(), upPose, velocityUp, 1, dt));
    }
}

void BridgeMainCamera::StopAndDetach() {
    StopAllRoutines();
    // Detaching with the world position kept leaves the points in place while the player moves on;
    // the list may hold nulls if `Start` found no backpack.
    for (platform::Transform* t : {group ? group->transform() : nullptr, groupPointUp.Get(), groupPointDown.Get()})
        if (t) t->SetParent(nullptr, true);
}
