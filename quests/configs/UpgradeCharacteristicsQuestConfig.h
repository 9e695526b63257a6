#pragma once
#include "progression/UpgradeType.h"
#include "quests/configs/BaseQuestConfig.h"

#include <string>
#include <vector>

class LevelInfo;
namespace platform {
class Sprite;
}

// Asks, on the levels its table names, for a character upgrade raised to a level.
class UpgradeCharacteristicsQuestConfig : public BaseQuestConfig {
public:
    struct UpgradeInfo {
        LevelInfo* LevelConfig = nullptr;
        ::UpgradeType UpgradeType = ::UpgradeType::Speed;
        int UpgradeLevel = 0;

        template <class V>
        void Fields(V& v) {
            v("LevelConfig", LevelConfig);
            v("UpgradeType", UpgradeType);
            v("UpgradeLevel", UpgradeLevel);
        }
    };
    struct UpgradeVisualInfo {
        std::string UpgradeDescription;
        ::UpgradeType UpgradeType = ::UpgradeType::Speed;
        platform::Sprite* UpgradeIcon = nullptr;

        template <class V>
        void Fields(V& v) {
            v("UpgradeDescription", UpgradeDescription);
            v("UpgradeType", UpgradeType);
            v("UpgradeIcon", UpgradeIcon);
        }
    };

    std::vector<UpgradeInfo> upgrades;
    std::vector<UpgradeVisualInfo> visualsInfo;

    template <class V>
    void Fields(V& v) {
        BaseQuestConfig::Fields(v);
        v("upgrades", upgrades);
        v("visualsInfo", visualsInfo);
    }

    // The current level's row; null for none.
    const UpgradeInfo* GetCurrentLevelUpgradeInfo() const;
    // The type's row, else the first one, logged; null when there are none.
    const UpgradeVisualInfo* GetVisualInfo(::UpgradeType upgradeType) const;
    bool AbleGenerateQuest(QuestGenerationData generationData) override;
    std::optional<QuestList> GenerateQuestImpl(const QuestGenerationData& generationData) override;
};
