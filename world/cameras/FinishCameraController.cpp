/*
 * Turns a camera pivot around the main construction after the level is finished. Awake finds the
 * game controller, arranges the detaching and remembers the origin child's rotation; Start places
 * the pivot; Update then chooses between input and the automatic turn. A held pointer keeps
 * pushing lockAutoRoatateTime ahead, and the automatic turn waits until that time has passed.
 */
#include "world/cameras/FinishCameraController.h"

#include "economy/constructions/MainConstructionBuilder.h"
#include "frame/helpers/QuaternionExtensions.h"
#include "frame/states/InGameContext.h"
#include "frame/states/InGameController.h"
#include "frame/states/InGameControllerBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

#include <algorithm>

BLOCKYARD_REGISTER(FinishCameraController);

using platform::Vector3;

namespace {
constexpr float RETURN_SMOOTH_TIME = 2;
}

void FinishCameraController::Awake() {
    gameController = InGameContext::Find<InGameControllerBase>();
    if (detachOnFinish && gameController) {
        stateSubscription_ = gameController->OnChangeInGameState.Subscribe([this](GameState s) { OnStateChanged(s); });
        // The level may be finished before this component wakes, in which case no further change
        // to Finished needs to come.
        if (gameController->GameState() == GameState::Finished) Detach();
    }
    if (invisibleCameraOrigin) originStartRotation = invisibleCameraOrigin->localRotation();
}

void FinishCameraController::Start() {
    InGameContext* context = InGameContext::Current();
    ::InGameController* controller = context ? context->InGameController() : nullptr;
    // A null pointer passes through dynamic_cast as null, so a missing context, controller or
    // construction, or one of another class, leaves the pivot where it is.
    auto* main = dynamic_cast<MainConstructionBuilder*>(controller ? controller->MainConstruction() : nullptr);
    // The bounds' centre is used as an offset from the construction's position, not as a world
    // point.
    if (main) transform()->SetPosition(main->transform()->position() + main->AlignedBounds.center);
}

void FinishCameraController::OnStateChanged(GameState state) {
    if (state == GameState::Finished) Detach();
}

void FinishCameraController::Detach() {
    transform()->SetParent(nullptr, true);
}

void FinishCameraController::Update() {
    if (!gameController || gameController->GameState() != GameState::Finished) return;
    const float now = platform::Time::time();
    if (platform::Input::IsPrimaryPointerHeld()) {
        TurnByInput();
        // After a drag the return of the pitch starts from rest, not with speed left over from an
        // earlier return.
        smoothDampVelocity = 0;
        lockAutoRoatateTime = now + autoRotateLockDelay;
    }
    // With the default delay of 2 this becomes true 2 seconds after the last held frame. Before
    // any drag the lock time is the lowest float, so the turn starts at once.
    if (now > lockAutoRoatateTime) TurnAutomatically();
}

float FinishCameraController::DraggedPitch(float localPitch, float verticalMove, float turnSpeed, float minPitch,
                                           float maxPitch) {
    float pitch = localPitch - verticalMove * turnSpeed;
    // A pitch read as 350 becomes -10 and passes the default limits; left at 350 it would be
    // clamped to 80 and the view would jump.
    if (pitch > 180) pitch -= 360;
    return std::clamp(pitch, minPitch, maxPitch);
}

void FinishCameraController::TurnByInput() {
    const float moveX = platform::Input::GetAxis("Mouse X");
    const float moveY = platform::Input::GetAxis("Mouse Y");
    Vector3 angles = transform()->eulerAngles();
    angles.y += moveX * turnSpeed;
    transform()->SetEulerAngles(angles);
    if (!invisibleCameraOrigin) return;
    const Vector3 local = invisibleCameraOrigin->localEulerAngles();
    const float pitch = DraggedPitch(local.x, moveY, turnSpeed, verticalRotMin, verticalRotMax);
    invisibleCameraOrigin->SetLocalEulerAngles(Vector3(pitch, local.y, local.z));
}

void FinishCameraController::TurnAutomatically() {
    Vector3 angles = transform()->eulerAngles();
    angles.y += autoRotateSpeed * turnSpeed;
    transform()->SetEulerAngles(angles);
    if (!invisibleCameraOrigin) return;
    // The yaw runs on while the child's pitch eases back to the rotation stored in Awake;
    // smoothDampVelocity carries the easing speed from frame to frame.
    invisibleCameraOrigin->SetLocalRotation(QuaternionExtensions::SmoothDamp(
        invisibleCameraOrigin->localRotation(), originStartRotation, smoothDampVelocity, RETURN_SMOOTH_TIME));
}
