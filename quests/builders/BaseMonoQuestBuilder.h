/*
 * Provides the common base for quest builders that sit in the scene as components: it answers the
 * IQuestBuilder queries from authored fields and leaves only GenerateQuestImpl to the derived
 * class.
 */
#pragma once
#include "platform/core/Component.h"
#include "quests/IQuestBuilder.h"
#include "quests/QuestGeneratorExtensions.h"
#include "quests/configs/BaseQuestConfig.h"

#include <vector>

// A builder placed in the level scene.
class BaseMonoQuestBuilder : public platform::Component, public IQuestBuilder {
public:
    bool workInBackground = false;
    bool trackInAnalytic = false;
    ::QuestGenerationType questGenerationType = ::QuestGenerationType::Default;
    ::QuestInsertionType questInsertionType = ::QuestInsertionType::Default;
    // Configs only, not scene builders; ChildQuestBuilders returns them as IQuestBuilder pointers
    // in this order.
    std::vector<BaseQuestConfig*> childQuests;
    QuestVisualData defaultQuestVisualData;

    // Derived builders with settings of their own call this first from their Fields, or the shared
    // settings would not be visited.
    template <class V>
    void Fields(V& v) {
        v("workInBackground", workInBackground);
        v("trackInAnalytic", trackInAnalytic);
        v("questGenerationType", questGenerationType);
        v("questInsertionType", questInsertionType);
        v("childQuests", childQuests);
        v("defaultQuestVisualData", defaultQuestVisualData);
    }

    bool WorkInBackground() const override { return workInBackground; }
    bool TrackInAnalytic() const override { return trackInAnalytic; }
    std::vector<IQuestBuilder*> ChildQuestBuilders() const override;
    ::QuestInsertionType QuestInsertionType() const override { return questInsertionType; }
    const QuestVisualData& DefaultQuestVisualData() const override { return defaultQuestVisualData; }
    void GenerateQuests(QuestGenerationData generationData) override;
    QuestGenerationType GetQuestGenerationType(QuestGenerationData) override { return questGenerationType; }
    // Accepts every request by default; a builder with nothing to ask for can still return an
    // empty list from GenerateQuestImpl.
    bool AbleGenerateQuest(QuestGenerationData) override { return true; }

    virtual std::optional<QuestList> GenerateQuestImpl(const QuestGenerationData& generationData) = 0;
};
