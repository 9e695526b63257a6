/*
 * Shifts both fog distances by the camera's current framing height, after the frame's updates have
 * run.
 */
#include "bridgerace/BridgeFogController.h"

#include "bridgerace/BridgeMainCamera.h"
#include "platform/core/Registration.h"
#include "platform/render/RenderSettings.h"

#include <cmath>

BLOCKYARD_REGISTER(BridgeFogController);

void BridgeFogController::Start() {
    bridgeMainCamera = GetComponent<BridgeMainCamera>();
    // The scene's own distances are kept as the base, so shifts do not pile up: base 20 with
    // height 5 and scale 1 gives 25.
    const platform::RenderSettings& settings = platform::RenderSettings::Current();
    startDistance = settings.fogStartDistance;
    endDistnance = settings.fogEndDistance;
}

void BridgeFogController::LateUpdate() {
    const float a = bridgeMainCamera ? bridgeMainCamera->CurrentHeight() : 0;
    if (std::abs(a - lastHeight) < 0.1f) return;
    // Stored only when applied, so slow changes add up until they pass the 0.1 threshold.
    lastHeight = a;
    platform::RenderSettings& settings = platform::RenderSettings::Current();
    settings.fogStartDistance = startDistance + a * heightScale;
    settings.fogEndDistance = endDistnance + a * heightScale;
}
