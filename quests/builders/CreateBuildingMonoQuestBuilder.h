#pragma once
#include "platform/core/Object.h"
#include "quests/builders/BaseMonoQuestBuilder.h"

class Building;

// Asks for one authored building, unless it stands from the start or is already asked for.
class CreateBuildingMonoQuestBuilder : public BaseMonoQuestBuilder {
public:
    platform::Ref<Building> building;

    template <class V>
    void Fields(V& v) {
        BaseMonoQuestBuilder::Fields(v);
        v("building", building);
    }

    std::optional<QuestList> GenerateQuestImpl(const QuestGenerationData& generationData) override;
};
