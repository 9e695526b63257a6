#pragma once
#include "quests/QuestGenerationData.h"
#include "quests/QuestsChain.h"
#include "quests/kinds/CreateFactoryQuest.h"

#include <memory>

class Building;
class IQuestBuilder;

// What the building builders share: whether the chains already ask for a building, and making a quest for one.
class BuildingQuestHelper {
public:
    // Some quest already in the chains is a building quest of kind T (any building quest by default) for b.
    template <class T = IBuildingQuest>
    static bool HasQuestWith(const QuestGenerationData& data, const ::Building* b) {
        if (!data.QuestChains) return false;
        for (const auto& chain : *data.QuestChains)
            for (const auto& quest : chain->Quests)
                if (auto* building = dynamic_cast<const IBuildingQuest*>(quest.get());
                    building && dynamic_cast<const T*>(quest.get()) && building->Building() == b)
                    return true;
        return false;
    }

    template <class T>
    static std::shared_ptr<BaseQuest> Make(IQuestBuilder* builder, const QuestGenerationData& data, ::Building* b) {
        auto quest = std::make_shared<T>(builder, data);
        quest->SetQuestDestinationValue(1);
        quest->SetBuilding(b);
        return quest;
    }
};
