#pragma once
#include "platform/core/Event.h"
#include "platform/core/Json.h"
#include "progression/CharacterUpgradeElement.h"
#include "progression/CharacterUpgradesConfig.h"
#include "progression/UpgradeCharacteristicsInfo.h"
#include "progression/UpgradesRemoteData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The character's permanent upgrades: the level tables (authored, optionally replaced by the remote
// configuration), every upgrade's level and value, their storage under "pgrd…_lvsl" and in the cloud object
// "CharacterUpgrades", and the purchase.
class CharacterUpgradesController {
public:
    static constexpr const char* CONFIG_PATH = "Configs/CharacterUpgradesConfig";

    // The cloud object "CharacterUpgrades": {"upgrades": [{"t", "l"}, ...]} in element order.
    struct CloudSaveToJson {
        std::optional<std::vector<std::optional<CharacterUpgradeElement::CloudSaveToJson>>> upgrades;

        template <class V>
        void Fields(V& v) {
            v("upgrades", upgrades);
        }
        bool operator==(const CloudSaveToJson&) const = default;
        platform::Json ToJson() const;
        // Null or unreadable JSON gives none (logged).
        static std::optional<CloudSaveToJson> FromJson(const platform::Json& json);
    };

    // The tables of the authored config at CONFIG_PATH, or of the given one (which outlives the controller).
    CharacterUpgradesController();
    explicit CharacterUpgradesController(CharacterUpgradesConfig* config);

    CharacterUpgradesConfig* Config() const { return config; }
    const std::vector<CharacterUpgradeElement>& Upgrades() const { return upgrades; }

    void InitializeUpgrades();
    // Reads the remote configuration's "upgradesRemoteData" once the kit is ready.
    void OnTovikInitialized();
    // Applies a remote "upgradesRemoteData" text: empty, unreadable or switched-off texts change nothing.
    void ApplyRemoteData(const std::string& text);
    void ChangeUpgradesToRemote(const RemoteUpgradeInfo& info, UpgradeType type);

    CharacterUpgradeElement* GetUpgrade(UpgradeType type);
    const UpgradeCharacteristicsInfo* GetUpgradeInfo(UpgradeType type) const;
    float GetUpgradeCharacteristicsValue(UpgradeType type);
    bool AbleUpgradeCharacteristics(UpgradeType type, bool usingMoney);
    bool AbleUpgradeAny();
    // One level up; with usingMoney the next level's Cost is paid first. True when the level rose.
    bool UpgradeCharacteristics(UpgradeType type, bool usingMoney);

    CloudSaveToJson SaveForCloud() const;
    void LoadFromCloud(const std::optional<CloudSaveToJson>& record);
    // Every upgrade to level 0, in memory only.
    void ClearData();

    platform::Event<UpgradeType> OnUpgradeIncreased;

    // Where purchases are paid and reported, and where the remote text comes from: Game's money service, the
    // analytics and the kit's configuration unless replaced (tests).
    std::function<int()> moneyCount;
    std::function<void(int cost, const std::string& place)> substractMoney;
    std::function<void(const std::string& upgradeType, int level)> upgradeEvent;
    std::function<std::string()> remoteUpgradesText;

private:
    CharacterUpgradesConfig* config = nullptr;
    std::vector<UpgradeCharacteristicsInfo> characteristicsInfos;
    std::vector<CharacterUpgradeElement> upgrades;
};
