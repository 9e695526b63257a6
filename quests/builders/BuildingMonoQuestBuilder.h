#pragma once
#include "platform/core/Object.h"
#include "quests/builders/BaseMonoQuestBuilder.h"
#include "quests/builders/BuildingQuestHelper.h"
#include "world/buildings/Building.h"

// Asks with a Quest for one authored building it accepts, unless the building stands from the start or a quest of
// kind AskedBy already asks for it.
template <class Quest, class AskedBy = Quest>
class BuildingMonoQuestBuilder : public BaseMonoQuestBuilder {
public:
    platform::Ref<Building> building;

    template <class V>
    void Fields(V& v) {
        BaseMonoQuestBuilder::Fields(v);
        v("building", building);
    }

    std::optional<QuestList> GenerateQuestImpl(const QuestGenerationData& generationData) override {
        Building* b = building.Get();
        if (!b || !Accepts(*b) || b->BuiltByDefault() || BuildingQuestHelper::HasQuestWith<AskedBy>(generationData, b))
            return QuestList{};
        return QuestList{BuildingQuestHelper::Make<Quest>(this, generationData, b)};
    }

protected:
    virtual bool Accepts(const Building&) const { return true; }
};
