#pragma once
#include "platform/core/Resources.h"

class LevelsWithBiomsConfig;
class ThingsOptions;
class DropItemConfig;
class QualityControllerConfig;
class MapMetaConfig;
class GameUiConfig;
class ResellerDataConfig;
class AllInventoryItemsConfig;
class BlacksmithSellsConfig;
class AutoEquipmentConfig;
class AllAnimalsConfig;

// The root data asset "GameConfig": the authored configuration of every subsystem.
class GameConfig : public platform::DataAsset {
public:
    static constexpr const char* RESOURCES_LOAD_PATH = "GameConfig";

    ::LevelsWithBiomsConfig* LevelsConfig = nullptr;
    ::ThingsOptions* ThingsOptions = nullptr;
    ::DropItemConfig* DropItemConfig = nullptr;
    ::QualityControllerConfig* QualityControllerConfig = nullptr;
    ::MapMetaConfig* MapMetaConfig = nullptr;
    ::GameUiConfig* GameUiConfig = nullptr;
    ::ResellerDataConfig* ResellerDataConfig = nullptr;
    AllInventoryItemsConfig* AllInventoryConfig = nullptr;
    ::BlacksmithSellsConfig* BlacksmithSellsConfig = nullptr;
    ::AutoEquipmentConfig* AutoEquipmentConfig = nullptr;
    ::AllAnimalsConfig* AllAnimalsConfig = nullptr;
    bool UseDebugPanel = false;

    // Defined with the registration in app/GameConfig.cpp, where every subsystem's configuration type is complete.
    template <class V>
    void Fields(V& v);
};
