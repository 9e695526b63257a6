#pragma once
#include "frame/states/GameState.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

#include <limits>

class InGameControllerBase;

// The finish camera's pivot: once the level is finished it leaves its parent, stands at the main construction's
// centre and turns slowly around it; dragging turns it by hand (yaw on this object, pitch on the origin child)
// and holds the automatic turn off for a while.
class FinishCameraController : public platform::Component {
public:
    platform::Ref<platform::Transform> invisibleCameraOrigin;
    float turnSpeed = 3;
    float verticalRotMin = -80;
    float verticalRotMax = 80;
    bool detachOnFinish = true;
    float autoRotateLockDelay = 2;
    float autoRotateSpeed = 0.05f;

    platform::Ref<InGameControllerBase> gameController;
    float lockAutoRoatateTime = std::numeric_limits<float>::lowest();
    platform::Quaternion originStartRotation{1, 0, 0, 0};
    float smoothDampVelocity = 0;

    template <class V>
    void Fields(V& v) {
        v("invisibleCameraOrigin", invisibleCameraOrigin);
        v("turnSpeed", turnSpeed);
        v("verticalRotMin", verticalRotMin);
        v("verticalRotMax", verticalRotMax);
        v("detachOnFinish", detachOnFinish);
        v("autoRotateLockDelay", autoRotateLockDelay);
        v("autoRotateSpeed", autoRotateSpeed);
    }

    void Awake() override;
    void Start() override;
    void Update() override;

    // The origin's pitch after a vertical drag: local angles read in [0, 360) count above 180 as negative.
    static float DraggedPitch(float localPitch, float verticalMove, float turnSpeed, float minPitch, float maxPitch);

private:
    void OnStateChanged(GameState state);
    void Detach();
    void TurnByInput();
    void TurnAutomatically();

    platform::Subscription stateSubscription_;
};
