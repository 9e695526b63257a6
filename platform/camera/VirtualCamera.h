#pragma once
#include "platform/camera/CameraLens.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace platform {

class TargetGroup;

// A camera shot the main camera's brain can show: the live one (enabled, its object active) with the highest
// priority wins, the most recently activated on a tie. Each frame it places its own transform:
// - with a follow target, at the target's position plus followOffset (world space), closing the gap over
//   followDamping seconds (0: at once); a target group as follow target is framed by distance: the camera
//   stands along followOffset's direction just far enough for the group's bounding sphere to fit the lens;
// - with a look-at target, it turns toward it over lookAtDamping seconds; a target group only looked at is
//   framed by the lens (field of view, or orthographic size);
// - without targets it keeps the pose it is given (other components may move it).
class VirtualCamera : public Component {
public:
    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    Vector3 followOffset{0, 0, -10};
    float followDamping = 1;
    float lookAtDamping = 0;
    float groupFramingPadding = 1;  // > 1 leaves room around a framed group
    CameraLens lens;

    int Priority() const { return priority; }
    void SetPriority(int p) { priority = p; }
    Transform* Follow() const { return follow.Get(); }
    void SetFollow(Transform* t) { follow = t; }
    Transform* LookAt() const { return lookAt.Get(); }
    void SetLookAt(Transform* t) { lookAt = t; }

    bool IsLive() const { return isActiveAndEnabled(); }
    // Moves the camera at once, without damping; the brain shows it there in the same frame's rig update.
    void ForceCameraPosition(const Vector3& position, const Quaternion& rotation);
    // The next update reaches its follow and look-at goals at once.
    void Snap() { snap_ = true; }

    // The lens after group framing, as the brain blends it.
    const CameraLens& StateLens() const { return stateLens_; }
    uint64_t ActivationStamp() const { return activationStamp_; }

    // Camera rig use: place the camera for this frame.
    void UpdateState(float dt, float aspect);

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("priority", priority);
        v("follow", follow);
        v("lookAt", lookAt);
        v("followOffset", followOffset);
        v("followDamping", followDamping);
        v("lookAtDamping", lookAtDamping);
        v("groupFramingPadding", groupFramingPadding);
        v("lens", lens);
    }

private:
    Vector3 FollowGoal(float aspect);
    CameraLens stateLens_;
    uint64_t activationStamp_ = 0;
    bool snap_ = true;
};

// Share of a gap closed in dt when damping closes 99 % of it in `damping` seconds (0: all of it).
float DampingFactor(float damping, float dt);

}  // namespace platform
