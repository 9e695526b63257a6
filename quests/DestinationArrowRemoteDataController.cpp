#include "quests/DestinationArrowRemoteDataController.h"

#include "frame/kit/Tovik.h"
#include "frame/remote/RemoteJson.h"

void DestinationArrowRemoteDataController::OnTovikInitialized() {
    ReplaceRemoteRecord(Tovik::gameConfig().arrowData, data, "DestinationArrowRemoteDataController.OnTovikInitialized");
}
