/*
 * Enters the level's main camera in the context and lets callers move it to a unit in one jump.
 */
#include "frame/states/InGameMainCamera.h"

#include "frame/states/InGameContext.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(InGameMainCamera);

void InGameMainCamera::Awake() {
    InGameContext::Enter(this);
}

void InGameMainCamera::OnDestroy() {
    InGameContext::Leave(this);
}

void InGameMainCamera::Start() {
    virtualCamera = GetComponent<platform::VirtualCamera>();
}

void InGameMainCamera::TeleportTo(const platform::Vector3& unitPos) {
    // A unit at (10, 0, 5) with an offset of (0, 8, -6) puts the camera at (10, 8, -1).
    platform::Vector3 position = unitPos + followOffset;
    // The rotation stays as it is either way; without a virtual camera the object itself is moved.
    if (virtualCamera)
        virtualCamera->ForceCameraPosition(position, transform()->rotation());
    else
        transform()->SetPosition(position);
}
