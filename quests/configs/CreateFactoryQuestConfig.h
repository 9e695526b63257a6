#pragma once
#include "quests/configs/BaseQuestConfig.h"

class Building;

// Asks for the factory that makes the requested kind, unless it stands from the start or is already asked for.
class CreateFactoryQuestConfig : public BaseQuestConfig {
public:
    template <class V>
    void Fields(V& v) {
        BaseQuestConfig::Fields(v);
    }

    bool AbleGenerateQuest(QuestGenerationData generationData) override;
    std::optional<QuestList> GenerateQuestImpl(const QuestGenerationData& generationData) override;

    static Building* GetOutFactoryBuilding(const QuestGenerationData& data, ThingConfig* thing);
};
