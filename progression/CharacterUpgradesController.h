#pragma once
#include "platform/core/Event.h"
#include "platform/core/Resources.h"

#include <cstdint>

enum class UpgradeType : int32_t {
    Backpack = 1,
    MineExtraChance = 2,
    FactorySpeed = 3,
    FarmCapacity = 4,
    FarmerBackpack = 5,
    FarmerMiningRate = 6
};

// The upgrade table authored for the build ("Configs/CharacterUpgradesConfig"); its entries come with the
// upgrades themselves.
class CharacterUpgradesConfig : public platform::DataAsset {
public:
    template <class V>
    void Fields(V&) {}
};

struct UpgradesRemoteData {
    bool useRemoteUpgrades = false;

    template <class V>
    void Fields(V& v) {
        v("useRemoteUpgrades", useRemoteUpgrades);
    }
};

// The character's upgrades: levels and the characteristic values they give.
class CharacterUpgradesController {
public:
    static constexpr const char* CONFIG_PATH = "Configs/CharacterUpgradesConfig";

    CharacterUpgradesController();
    void OnTovikInitialized();
    // The current value of that upgrade; an upgrade without a table entry logs and gives 0.
    float GetUpgradeCharacteristicsValue(UpgradeType type) const;

    platform::Event<UpgradeType> OnUpgradeIncreased;
    CharacterUpgradesConfig* config = nullptr;
    UpgradesRemoteData remoteData;
};
