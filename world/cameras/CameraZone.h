#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace platform {
class VirtualCamera;
}
class BackPackPanel;
class OnTriggerObserver;
class RotationCamera;

// Shows the zone's own camera while the player stands in the zone's trigger area: the camera's priority is
// raised on the player's entry and dropped to 0 on the exit, and the backpack panel is held hidden meanwhile. A
// rotation camera given with it turns under the finger while shown, and turns back when the player leaves.
class CameraZone : public platform::Component {
public:
    platform::Ref<platform::VirtualCamera> camera;
    int priority = 20;
    platform::Ref<platform::Collider> triggerCollider;
    platform::Ref<RotationCamera> rotationCamera;

    template <class V>
    void Fields(V& v) {
        v("camera", camera);
        v("priority", priority);
        v("triggerCollider", triggerCollider);
        v("rotationCamera", rotationCamera);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEnter(OnTriggerObserver* observer, platform::Collider* other);
    void OnExit(OnTriggerObserver* observer, platform::Collider* other);
    static bool IsPlayer(const platform::Collider* other);

    platform::Subscription enterSubscription_;
    platform::Subscription exitSubscription_;
};
