#include "progression/AdsBonusBehaviourController.h"

#include "frame/kit/Tovik.h"
#include "frame/remote/RemoteJson.h"

void AdsBonusBehaviourController::OnTovikInitialized() {
    ReplaceRemoteRecord(Tovik::gameConfig().adsBonusData, data, "AdsBonusBehaviourController.OnTovikInitialized");
}
