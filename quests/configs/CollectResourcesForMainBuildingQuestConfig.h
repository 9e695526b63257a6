#pragma once
#include "quests/configs/CollectResourcesQuestConfig.h"

// The collect quests in front of a delivery to the main construction; a remote switch can leave them out.
class CollectResourcesForMainBuildingQuestConfig : public CollectResourcesQuestConfig {
public:
    template <class V>
    void Fields(V& v) {
        CollectResourcesQuestConfig::Fields(v);
    }

    QuestGenerationType GetQuestGenerationType(QuestGenerationData generationData) override;
};
