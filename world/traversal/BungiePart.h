#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/AnimationCurve.h"

class BungieController;
namespace platform {
class Collider;
class GameObject;
class Transform;
}  // namespace platform

// One boarding end of a rope ride. A unit that may ride and walks into its trigger is handed to the ride; an end
// switched off takes nobody, which makes the ride one-way.
class BungiePart : public platform::Component {
public:
    platform::Ref<platform::Transform> RolledExitTransform;
    bool use = true;
    bool inverse = false;
    platform::Ref<BungieController> bungie;
    platform::Ref<platform::Transform> startTransform;
    platform::Ref<platform::Transform> finishTransform;
    platform::Ref<platform::Transform> climbOffPosition;
    float metersPerSecond = 3;
    platform::AnimationCurve movingCurve;
    platform::Ref<platform::GameObject> rudiment;
    platform::Ref<platform::Transform> lineAttachmentPoint;

    template <class V>
    void Fields(V& v) {
        v("RolledExitTransform", RolledExitTransform);
        v("use", use);
        v("inverse", inverse);
        v("bungie", bungie);
        v("startTransform", startTransform);
        v("finishTransform", finishTransform);
        v("climbOffPosition", climbOffPosition);
        v("metersPerSecond", metersPerSecond);
        v("movingCurve", movingCurve);
        v("rudiment", rudiment);
        v("lineAttachmentPoint", lineAttachmentPoint);
    }

    bool Inverse() const { return inverse; }
    bool Use() const { return use; }
    float MetersPerSecond() const { return metersPerSecond; }
    const platform::AnimationCurve& MovingCurve() const { return movingCurve; }
    // Missing points fall back to the part's own place, so that a half-authored end still lets its rider go.
    platform::Transform* LineAttachmentPoint() const;
    platform::Transform* StartTransform() const;
    platform::Transform* FinishTransform() const;
    platform::Transform* ClimbOffPosition() const;
    platform::Transform* RolledExit() const;
    // The ride's rotation: looking backward from an inverse end, the part's own rotation otherwise.
    platform::Quaternion GetQuaternion() const;

    void Start() override;
    void OnTriggerEnter(platform::Collider* other) override;
};
