#pragma once
#include "economy/things/ThingConfig.h"
#include "quests/builders/BaseMonoQuestBuilder.h"

// A collect quest placed in the level: a fixed kind and count.
class CollectResourcesMonoQuestBuilder : public BaseMonoQuestBuilder {
public:
    ::ThingConfig* thingConfig = nullptr;
    int destinationValue = 10;

    template <class V>
    void Fields(V& v) {
        BaseMonoQuestBuilder::Fields(v);
        v("thingConfig", thingConfig);
        v("destinationValue", destinationValue);
    }

    std::optional<QuestList> GenerateQuestImpl(const QuestGenerationData& generationData) override;
};
