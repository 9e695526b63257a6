/*
 * Starts from the authored record, or from the struct's default sellPrice of 1 when there is none,
 * and passes it on for remote replacement once Tovik is initialized.
 */
#include "creatures/ResellerRemoteController.h"

#include "frame/Game.h"
#include "frame/GameConfig.h"
#include "frame/kit/Tovik.h"
#include "frame/remote/RemoteJson.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(ResellerDataConfig);

ResellerRemoteController::ResellerRemoteController() {
    if (Game::GameConfig() && Game::GameConfig()->ResellerDataConfig)
        data = Game::GameConfig()->ResellerDataConfig->Data;
}

void ResellerRemoteController::OnTovikInitialized() {
    ReplaceRemoteRecord(Tovik::gameConfig().resellerData, data, "ResellerRemoteController.OnTovikInitialized");
}
