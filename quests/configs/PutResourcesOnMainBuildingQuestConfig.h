#pragma once
#include "quests/configs/BaseQuestConfig.h"

// Makes the quests that bring a kind of thing to the level's main construction.
class PutResourcesOnMainBuildingQuestConfig : public BaseQuestConfig {
public:
    template <class V>
    void Fields(V& v) {
        BaseQuestConfig::Fields(v);
    }

    bool AbleGenerateQuest(QuestGenerationData generationData) override;
    std::optional<QuestList> GenerateQuestImpl(const QuestGenerationData& generationData) override;
};
