#pragma once
#include "economy/constructions/IQuestProgress.h"
#include "platform/core/Event.h"
#include "quests/QuestGenerationData.h"
#include "quests/QuestGenerationType.h"
#include "quests/kinds/IThingQuest.h"
#include "quests/planning/CollectResourceQuestResult.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class DestinationArrow;
class IQuestBuilder;
struct QuestsGroup;

// One objective of a building level. Progress changes only through SetQuestCurrentValue, which completes the
// quest, ends its listening and releases the arrow in a fixed order; a kind fills the hooks below.
class BaseQuest : public IThingQuest, public IQuestProgress {
public:
    BaseQuest(IQuestBuilder* questBuilder, const QuestGenerationData& generationData);
    ~BaseQuest() override = default;
    BaseQuest(const BaseQuest&) = delete;
    BaseQuest& operator=(const BaseQuest&) = delete;

    ::ThingConfig* ThingConfig() const override { return thingConfig; }
    int QuestDestinationValue() const override { return questDestinationValue; }
    void SetQuestDestinationValue(int value) { questDestinationValue = value; }
    int QuestCurrentValue() const override { return currentValue; }
    void SetQuestCurrentValue(int value);

    virtual int GetBaseValue() const { return 0; }
    virtual bool IsReadyToBeActive() const { return true; }
    virtual std::string QuestName() const;
    virtual std::string GetDescription() const;
    // The builder's icon, else the thing's; empty for neither.
    virtual std::string GetQuestIcon() const;
    virtual std::optional<CollectResourceQuestResult> GetQuestTarget() = 0;
    virtual void OnAllQuestsInitialized() {}
    virtual bool NeedSkipOnShow() const { return false; }

    bool IsActive() const { return isActive; }
    void SetIsActive(bool value);
    bool IsCompleted() const { return currentValue >= questDestinationValue; }
    bool IsRewardTaken() const { return isRewardTaken; }
    bool IsAdditiveCompleted() const { return isAdditiveCompleted; }
    ::QuestGenerationType QuestGenerationType() const { return questGenerationType; }
    void SetQuestGenerationType(::QuestGenerationType value) { questGenerationType = value; }
    IQuestBuilder* QuestBuilder() const { return questBuilder; }
    const std::shared_ptr<::QuestsGroup>& QuestsGroup() const { return questsGroup; }
    const std::vector<BaseQuest*>& ChildQuests() const { return childQuests; }
    int CompletionReward() const { return completionReward; }
    void SetCompletitionReward(int value) { completionReward = value; }
    static const char* GetSignedColor() { return "<color=#b24ac8>"; }

    void MarkAsRewardTaken();
    void MarkAsAdditiveCompleted() { isAdditiveCompleted = true; }
    void FinishImmideatelly();
    // Adds the unrewarded rewards of the quest and of its prerequisites (closing those), passing over the
    // active quest and what is below it.
    static int FinishParallelAndGetReward(int result, BaseQuest* selfQuest, const BaseQuest* activeQuest);
    void FinishDependentQuests(const BaseQuest* activeQuest);

    // Arrow hooks: the simple mode when the remote arrowType is 1, else the usual one.
    void StartWorkWithArrow(DestinationArrow* arrow);
    void StartWorkWithArrowSimple() { RebuildArrowSimple(); }
    void RebuildArrow();
    void StopWorkWithArrow();
    DestinationArrow* Arrow() const { return destinationArrow; }

    platform::Event<BaseQuest*> OnChangeCurrentValue;
    platform::Event<BaseQuest*> OnCompleted;
    platform::Event<BaseQuest*> OnRewardTaken;

protected:
    virtual void StartListen() = 0;
    virtual void StopListen() = 0;
    virtual void StartWorkWithArrowUsual() {}
    virtual void StopWorkWithArrowUsual() {}
    virtual void StopWorkWithArrowSimple() {}
    virtual void RebuildArrowUsual() {}
    virtual void RebuildArrowSimple() = 0;

    static bool SimpleArrowMode();

    int currentValue = 0;

private:
    DestinationArrow* destinationArrow = nullptr;
    ::QuestGenerationType questGenerationType = ::QuestGenerationType::Default;
    int questDestinationValue = 0;
    IQuestBuilder* questBuilder = nullptr;
    ::ThingConfig* thingConfig = nullptr;
    std::shared_ptr<::QuestsGroup> questsGroup;
    bool isRewardTaken = false;
    bool isAdditiveCompleted = false;
    std::vector<BaseQuest*> childQuests;  // owned by the generator, as every quest made
    int arrowType = 0;
    int completionReward = 0;
    bool isActive = false;
};
