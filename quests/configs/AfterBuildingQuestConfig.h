#pragma once
#include "quests/configs/BaseQuestConfig.h"

class BuildingAdditionalQuests;

// Makes no quest of its own: runs the builders that the parent quest's building brings along once it stands.
class AfterBuildingQuestConfig : public BaseQuestConfig {
public:
    template <class V>
    void Fields(V& v) {
        BaseQuestConfig::Fields(v);
    }

    void GenerateQuests(QuestGenerationData generationData) override;
    bool AbleGenerateQuest(QuestGenerationData generationData) override;
    // Never reached: the quests come from the building's own builders.
    std::optional<QuestList> GenerateQuestImpl(const QuestGenerationData& generationData) override;

    // The after-build quests of the parent quest's building, when the parent builds one that has them.
    static BuildingAdditionalQuests* GetAdditionalQuests(const QuestGenerationData& generationData);
};
