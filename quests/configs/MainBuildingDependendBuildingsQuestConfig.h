#pragma once
#include "quests/configs/BaseQuestConfig.h"

class Building;

// Asks for each building the main building depends on, in its list's order (a building listed twice, twice).
class MainBuildingDependendBuildingsQuestConfig : public BaseQuestConfig {
public:
    template <class V>
    void Fields(V& v) {
        BaseQuestConfig::Fields(v);
    }

    bool AbleGenerateQuest(QuestGenerationData generationData) override;
    std::optional<QuestList> GenerateQuestImpl(const QuestGenerationData& generationData) override;

    // The building of type MainBuilding on the main construction or above it.
    static Building* GetMainBuilding(const QuestGenerationData& data);
};
