#pragma once
#include "quests/QuestGenerationType.h"
#include "quests/QuestInsertionType.h"
#include "quests/hud/QuestVisualData.h"

#include <vector>

struct QuestGenerationData;

// Turns a generation request into quests of one kind and puts them into the level's chains.
class IQuestBuilder {
public:
    virtual ~IQuestBuilder() = default;
    virtual bool WorkInBackground() const = 0;
    virtual bool TrackInAnalytic() const = 0;
    virtual std::vector<IQuestBuilder*> ChildQuestBuilders() const = 0;
    virtual ::QuestInsertionType QuestInsertionType() const = 0;
    virtual const QuestVisualData& DefaultQuestVisualData() const = 0;
    virtual void GenerateQuests(QuestGenerationData generationData) = 0;
    virtual QuestGenerationType GetQuestGenerationType(QuestGenerationData generationData) = 0;
    virtual bool AbleGenerateQuest(QuestGenerationData generationData) = 0;
};
