#include "world/environment/VirtualCameraFogSync.h"

#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/render/Camera.h"
#include "world/environment/EnvironmentConfig.h"
#include "world/environment/EnvironmentController.h"

BLOCKYARD_REGISTER(VirtualCameraFogSync);

void VirtualCameraFogSync::Start() {
    platform::Camera* main = platform::Camera::main();
    auto* brain = main ? main->GetComponent<platform::CameraBrain>() : nullptr;
    if (!brain) return;
    brainSubscription =
        brain->cameraActivated.Subscribe([this](platform::VirtualCamera* incoming, platform::VirtualCamera* outgoing) {
            OnChangeCameras(incoming, outgoing);
        });
}

void VirtualCameraFogSync::OnDestroy() {
    brainSubscription.Reset();
}

platform::VirtualCamera* VirtualCameraFogSync::OwnCamera() const {
    return GetComponent<platform::VirtualCamera>();
}

// Leaving for a camera without fog of its own, the fog goes back to the current look's (a narrative stage or a
// teleport target applies its look first), or to the scene's own fog under a look that keeps it.
void VirtualCameraFogSync::OnChangeCameras(platform::VirtualCamera* incoming, platform::VirtualCamera* outgoing) {
    platform::VirtualCamera* own = OwnCamera();
    if (!own) return;
    if (incoming == own) {
        EnvironmentController::ChangeFog(fogColor, fogStartDistance, fogEndDistance, lerpDuration);
        return;
    }
    if (outgoing != own) return;
    if (incoming && incoming->GetComponent<VirtualCameraFogSync>()) return;
    EnvironmentController* environment = EnvironmentController::Instance();
    EnvironmentConfig* look = environment ? environment->CurrentEnvironmentConfig() : nullptr;
    if (look && !look->UseDefaultFog)
        EnvironmentController::ChangeFog(look->FogColor, look->FogStartDistance, look->FogEndDistance, lerpDuration);
    else
        EnvironmentController::ResetFog(lerpDuration);
}
