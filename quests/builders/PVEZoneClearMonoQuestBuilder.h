#pragma once
#include "platform/core/Object.h"
#include "quests/builders/BaseMonoQuestBuilder.h"

class PVEZone;

// Makes the quest to clear one monster zone of the level.
class PVEZoneClearMonoQuestBuilder : public BaseMonoQuestBuilder {
public:
    platform::Ref<PVEZone> pVEZone;

    template <class V>
    void Fields(V& v) {
        BaseMonoQuestBuilder::Fields(v);
        v("pVEZone", pVEZone);
    }

    std::optional<QuestList> GenerateQuestImpl(const QuestGenerationData& generationData) override;
};
