#pragma once
#include "quests/configs/CollectResourcesQuestConfig.h"

// Makes quests to collect the inputs of the factory that makes a kind, enough for the count asked for.
class CollectInFactoryResourcesQuestConfig : public CollectResourcesQuestConfig {
public:
    // The builder the made quests belong to: its visual data, switches and child builders apply to them.
    CollectResourcesQuestConfig* collectResourcesQuestConfig = nullptr;

    template <class V>
    void Fields(V& v) {
        CollectResourcesQuestConfig::Fields(v);
        v("collectResourcesQuestConfig", collectResourcesQuestConfig);
    }

    bool AbleGenerateQuest(QuestGenerationData generationData) override;
    std::optional<QuestList> GenerateQuestImpl(const QuestGenerationData& generationData) override;
};
