/*
 * Lists the authored fields of GameConfig and registers the type. Game::Init loads the asset and
 * passes parts of it on, such as the quality and animal configurations.
 */
#include "frame/GameConfig.h"

#include "creatures/ResellerRemoteController.h"
#include "economy/drops/DropItemConfig.h"
#include "economy/things/ThingsOptions.h"
#include "frame/levels/LevelsWithBiomsConfig.h"
#include "frame/quality/QualityControllerConfig.h"
#include "platform/core/Registration.h"
#include "player/AllInventoryItemsConfig.h"
#include "player/AutoEquipmentConfig.h"
#include "player/BlacksmithSellsConfig.h"
#include "progression/AllAnimalsConfig.h"
#include "ui/GameUiConfig.h"
#include "worldmap/MapMetaConfig.h"

// The visitor gets each field as a name and a reference, so one list serves whatever visitor is
// passed in. A member left out here is not seen by any of them.
template <class V>
void GameConfig::Fields(V& v) {
    v("LevelsConfig", LevelsConfig);
    v("ThingsOptions", ThingsOptions);
    v("DropItemConfig", DropItemConfig);
    v("QualityControllerConfig", QualityControllerConfig);
    v("MapMetaConfig", MapMetaConfig);
    v("GameUiConfig", GameUiConfig);
    v("ResellerDataConfig", ResellerDataConfig);
    v("AllInventoryConfig", AllInventoryConfig);
    v("BlacksmithSellsConfig", BlacksmithSellsConfig);
    v("AutoEquipmentConfig", AutoEquipmentConfig);
    v("AllAnimalsConfig", AllAnimalsConfig);
    v("UseDebugPanel", UseDebugPanel);
}

// Stands in the same file as Fields because the template's body is visible only here.
BLOCKYARD_REGISTER(GameConfig);
