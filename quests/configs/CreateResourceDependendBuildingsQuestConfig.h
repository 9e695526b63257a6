#pragma once
#include "quests/configs/BaseDependendBuildingsQuestConfig.h"

// The buildings that the mining zones of the requested kind depend on.
class CreateResourceDependendBuildingsQuestConfig : public BaseDependendBuildingsQuestConfig {
public:
    template <class V>
    void Fields(V& v) {
        BaseDependendBuildingsQuestConfig::Fields(v);
    }

    std::vector<Building*> GetAllDependentBuildings(const QuestGenerationData& data) override;
};
