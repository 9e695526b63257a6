/*
 * Fills the advertisement notice tuning in two steps: the constructor takes the config asset, then
 * OnTovikInitialized lets the remote record replace it.
 */
#include "progression/AdsFadeController.h"

#include "frame/kit/Tovik.h"
#include "frame/remote/RemoteJson.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(AdsFadeConfig);

AdsFadeController::AdsFadeController() {
    if (auto* config = platform::Resources::Load<AdsFadeConfig>(CONFIG_PATH)) data = config->AdsFadeInfo;
}

void AdsFadeController::OnTovikInitialized() {
    ReplaceRemoteRecord(Tovik::gameConfig().adsFadeInfo, data, "AdsFadeController.OnTovikInitialized");
}
