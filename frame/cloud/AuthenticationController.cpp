#include "frame/cloud/AuthenticationController.h"

#include "frame/kit/Tovik.h"

void AuthenticationController::OnTovikInitialized() {
    const TovikGameConfig& config = Tovik::gameConfig();
    deviceIdForAuthentication = config.deviceIdForAuthentication != 0;
    alwaysUseGooglePlayServices = config.alwaysUseGooglePlayServices != 0;
}
