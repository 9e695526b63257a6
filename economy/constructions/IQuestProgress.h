#pragma once

// Progress of something a quest follows: the goal and how far it has come.
class IQuestProgress {
public:
    virtual ~IQuestProgress() = default;
    virtual int QuestDestinationValue() const = 0;
    virtual int QuestCurrentValue() const = 0;
};
