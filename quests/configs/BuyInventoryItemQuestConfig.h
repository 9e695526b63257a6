#pragma once
#include "quests/configs/BaseQuestConfig.h"

#include <vector>

class InventoryItemConfigBase;

// Asks, on the levels its table names, for an item bought at the blacksmith.
class BuyInventoryItemQuestConfig : public BaseQuestConfig {
public:
    struct BuyItemsInfo {
        int OnLevel = 0;  // counted from 1, world-map levels left out
        InventoryItemConfigBase* TargetItem = nullptr;

        template <class V>
        void Fields(V& v) {
            v("OnLevel", OnLevel);
            v("TargetItem", TargetItem);
        }
    };

    std::vector<BuyItemsInfo> levelsInfo;

    template <class V>
    void Fields(V& v) {
        BaseQuestConfig::Fields(v);
        v("levelsInfo", levelsInfo);
    }

    // The current level's row; null for none.
    const BuyItemsInfo* GetActiveInfo() const;
    std::string GetIcon() const;
    // A row whose item the blacksmith sells by its level, and no buy quest made yet.
    bool AbleGenerateQuest(QuestGenerationData generationData) override;
    std::optional<QuestList> GenerateQuestImpl(const QuestGenerationData& generationData) override;
};
