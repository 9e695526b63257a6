#pragma once
#include "quests/configs/BaseQuestConfig.h"

class Building;

// Makes a quest to collect a kind of thing that a mining zone yields or a factory makes.
class CollectResourcesQuestConfig : public BaseQuestConfig {
public:
    bool generationTypeByBuilding = false;
    int maxCount = 16;

    template <class V>
    void Fields(V& v) {
        BaseQuestConfig::Fields(v);
        v("generationTypeByBuilding", generationTypeByBuilding);
        v("maxCount", maxCount);
    }

    bool AbleGenerateQuest(QuestGenerationData generationData) override;
    std::optional<QuestList> GenerateQuestImpl(const QuestGenerationData& generationData) override;
    QuestGenerationType GetQuestGenerationType(QuestGenerationData generationData) override;

    // The first factory building that makes the kind.
    static Building* GetFactoryBuilding(const QuestGenerationData& generationData);
    // The building of the parent building quest, else of the chain's first factory-creation quest.
    static Building* GetPreviousBuilding(const QuestGenerationData& generationData);

protected:
    std::shared_ptr<BaseQuest> MakeQuest(IQuestBuilder* owner, const QuestGenerationData& generationData,
                                         ::ThingConfig* kind, int count) const;
};
