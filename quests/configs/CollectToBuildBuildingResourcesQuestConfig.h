#pragma once
#include "quests/configs/CollectResourcesQuestConfig.h"

// Makes quests to collect everything that the construction of the previous building needs.
class CollectToBuildBuildingResourcesQuestConfig : public CollectResourcesQuestConfig {
public:
    template <class V>
    void Fields(V& v) {
        CollectResourcesQuestConfig::Fields(v);
    }

    bool AbleGenerateQuest(QuestGenerationData generationData) override;
    std::optional<QuestList> GenerateQuestImpl(const QuestGenerationData& generationData) override;
};
