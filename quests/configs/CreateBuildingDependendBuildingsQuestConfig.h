#pragma once
#include "quests/configs/BaseDependendBuildingsQuestConfig.h"

// The buildings that the parent quest's building depends on (none for the main building).
class CreateBuildingDependendBuildingsQuestConfig : public BaseDependendBuildingsQuestConfig {
public:
    template <class V>
    void Fields(V& v) {
        BaseDependendBuildingsQuestConfig::Fields(v);
    }

    std::vector<Building*> GetAllDependentBuildings(const QuestGenerationData& data) override;
};
