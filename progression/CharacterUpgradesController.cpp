#include "progression/CharacterUpgradesController.h"

#include "frame/kit/Tovik.h"
#include "frame/remote/RemoteJson.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(CharacterUpgradesConfig);

CharacterUpgradesController::CharacterUpgradesController()
    : config(platform::Resources::Load<CharacterUpgradesConfig>(CONFIG_PATH)) {}

void CharacterUpgradesController::OnTovikInitialized() {
    ReplaceRemoteRecord(Tovik::gameConfig().upgradesRemoteData, remoteData,
                        "CharacterUpgradesController.OnTovikInitialized");
}

float CharacterUpgradesController::GetUpgradeCharacteristicsValue(UpgradeType type) const {
    platform::Log::Error("Can't find upgrade for {0}", static_cast<int>(type));
    return 0;
}
