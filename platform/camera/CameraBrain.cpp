/*
 * Turns the rig's choice of camera into a pose and lens, once per UpdateBrain call. The rig makes
 * that call for brains registered with it, which lasts from OnEnable to OnDisable. A change of
 * camera stores the current pose and lens as the start of a blend, and later updates ease from
 * there to the new camera's live state.
 */
#include "platform/camera/CameraBrain.h"

#include "platform/camera/CameraRig.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"

namespace platform {

BLOCKYARD_REGISTER(CameraBrain);

void CameraBrain::OnEnable() {
    CameraRig::Get().Register(this);
}

void CameraBrain::OnDisable() {
    // Find does not create a rig as Get would, so disabling also works when the engine or rig is
    // absent.
    if (auto* rig = CameraRig::Find()) rig->Unregister(this);
}

void CameraBrain::UpdateBrain() {
    VirtualCamera* best = CameraRig::Get().Best();
    VirtualCamera* previous = active_.Get();
    const bool switched = best != previous;
    if (switched) {
        Transform* self = transform();
        blending_ = previous && best && blendTime > 0;
        if (blending_) {
            // The start is the brain's own pose, not the previous camera's, so a switch in the
            // middle of a blend continues without a jump.
            fromPosition_ = self->position();
            fromRotation_ = self->rotation();
            fromLens_ = lens_;
            blendElapsed_ = 0;
        }
        active_ = best;
    }
    if (best) {
        Transform* shot = best->transform();
        Vector3 position = shot->position();
        Quaternion rotation = shot->rotation();
        CameraLens lens = best->StateLens();
        if (blending_) {
            // The frame of the switch stays at elapsed 0, and time counts from the next one. With
            // blendTime 2, one second in evaluates the ease at 0.5.
            if (!switched) blendElapsed_ += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
            float t = EvaluateEase(blendEase, blendElapsed_ / blendTime);
            if (blendElapsed_ >= blendTime) blending_ = false;
            position = glm::mix(fromPosition_, position, t);
            rotation = glm::slerp(fromRotation_, rotation, t);
            lens = CameraLens::Lerp(fromLens_, lens, t);
        }
        transform()->SetPositionAndRotation(position, rotation);
        lens_ = lens;
    }
    // Raised last, so handlers see the new active camera, pose and lens.
    if (switched) cameraActivated.Raise(best, previous);
}

}  // namespace platform
