#pragma once
#include "quests/configs/BaseQuestConfig.h"

#include <vector>

class Building;

// Asks for each building of a set its subclass chooses that stands neither from the start nor is asked for yet.
class BaseDependendBuildingsQuestConfig : public BaseQuestConfig {
public:
    template <class V>
    void Fields(V& v) {
        BaseQuestConfig::Fields(v);
    }

    bool AbleGenerateQuest(QuestGenerationData generationData) override;
    std::optional<QuestList> GenerateQuestImpl(const QuestGenerationData& generationData) override;

    // Each building once, in the order met; a missing entry stays as null.
    virtual std::vector<Building*> GetAllDependentBuildings(const QuestGenerationData& data) = 0;

protected:
    static void AddOnce(std::vector<Building*>& set, Building* building);
};
