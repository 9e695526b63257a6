/*
 * Passes the remote increasedData setting and the local record to ReplaceRemoteRecord, with a
 * label naming this call.
 */
#include "economy/IncreasedPatternsController.h"

#include "frame/kit/Tovik.h"
#include "frame/remote/RemoteJson.h"

void IncreasedPatternsController::OnTovikInitialized() {
    ReplaceRemoteRecord(Tovik::gameConfig().increasedData, data, "IncreasedPatternsController.OnTovikInitialized");
}
