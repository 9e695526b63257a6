/*
 * Joins stored settings to the quest builder interface. The getters hand the loaded fields
 * straight through, and GenerateQuests passes the data on to the subclass's GenerateQuestImpl, the
 * step a concrete config has to supply.
 */
#pragma once
#include "platform/core/Resources.h"
#include "quests/IQuestBuilder.h"
#include "quests/QuestGeneratorExtensions.h"

#include <vector>

// A builder kept as a data asset.
class BaseQuestConfig : public platform::DataAsset, public IQuestBuilder {
public:
    bool workInBackground = false;
    ::QuestGenerationType questGenerationType = ::QuestGenerationType::Default;
    ::QuestInsertionType insertionType = ::QuestInsertionType::Default;
    bool trackInAnalytic = false;
    // Raw pointers to other configs; this class neither creates nor frees them.
    std::vector<BaseQuestConfig*> childQuests;
    QuestVisualData defaultQuestVisualData;

    // Subclasses call this from their own Fields, so the shared settings are visited along with
    // theirs.
    template <class V>
    void Fields(V& v) {
        v("workInBackground", workInBackground);
        v("questGenerationType", questGenerationType);
        v("insertionType", insertionType);
        v("trackInAnalytic", trackInAnalytic);
        v("childQuests", childQuests);
        v("defaultQuestVisualData", defaultQuestVisualData);
    }

    bool WorkInBackground() const override { return workInBackground; }
    bool TrackInAnalytic() const override { return trackInAnalytic; }
    std::vector<IQuestBuilder*> ChildQuestBuilders() const override;
    ::QuestInsertionType QuestInsertionType() const override { return insertionType; }
    const QuestVisualData& DefaultQuestVisualData() const override { return defaultQuestVisualData; }
    void GenerateQuests(QuestGenerationData generationData) override;
    // The data is ignored here; an override can choose the type from it.
    QuestGenerationType GetQuestGenerationType(QuestGenerationData) override { return questGenerationType; }

    virtual std::optional<QuestList> GenerateQuestImpl(const QuestGenerationData& generationData) = 0;
};
