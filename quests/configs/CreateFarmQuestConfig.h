#pragma once
#include "quests/configs/BaseQuestConfig.h"

#include <vector>

class Building;

// Offers every farm whose construction needs only what can be mined, dropped by animals, or made by a building
// that stands from the start or that the quests already ask for.
class CreateFarmQuestConfig : public BaseQuestConfig {
public:
    template <class V>
    void Fields(V& v) {
        BaseQuestConfig::Fields(v);
    }

    bool AbleGenerateQuest(QuestGenerationData generationData) override;
    std::optional<QuestList> GenerateQuestImpl(const QuestGenerationData& generationData) override;

    static std::vector<Building*> GetSuitableFarm(const QuestGenerationData& data);
};
