/*
 * Holds the progress, reward and arrow logic that the quest kinds share. Every change of progress
 * goes through SetQuestCurrentValue, which tells listeners and, once the goal is reached, ends
 * listening, reports completion and lets the arrow go. Kinds supply the StartListen, StopListen
 * and arrow hooks that these methods call. The arrow mode is read from the remote data on each
 * call, so the hook is picked anew every time.
 */
#include "quests/kinds/BaseQuest.h"

#include "economy/things/ThingConfig.h"
#include "frame/Game.h"
#include "frame/kit/Tovik.h"
#include "quests/IQuestBuilder.h"
#include "quests/hud/DestinationArrow.h"
#include "quests/hud/DestinationArrowRemoteDataController.h"

namespace {
int CurrentArrowType() {
    const ::DestinationArrowRemoteDataController* remote = Game::DestinationArrowRemoteDataController();
    return remote ? remote->Data().arrowType : 0;
}
}  // namespace

BaseQuest::BaseQuest(IQuestBuilder* questBuilder, const QuestGenerationData& generationData)
    : questDestinationValue(generationData.DestinationValue),
      questBuilder(questBuilder),
      thingConfig(generationData.ThingConfig),
      questsGroup(generationData.QuestsGroup),
      arrowType(CurrentArrowType()) {
    if (generationData.ParentQuest) generationData.ParentQuest->childQuests.push_back(this);
}

void BaseQuest::SetQuestCurrentValue(int value) {
    const int goal = questDestinationValue;
    // The old value is kept to detect the crossing: with a goal of 5, going from 4 to 5 raises
    // OnCompleted, while going from 5 to 6 does not.
    const int old = currentValue;
    currentValue = value;
    OnChangeCurrentValue.Raise(this);
    if (currentValue < questDestinationValue) return;
    // The flag drops before StopListen, and both come before OnCompleted, so its handlers see a
    // quest that is no longer active.
    if (isActive) {
        isActive = false;
        StopListen();
    }
    if (old < goal && !isRewardTaken) OnCompleted.Raise(this);
    if (destinationArrow) StopWorkWithArrow();
}

std::string BaseQuest::QuestName() const {
    return questBuilder ? Tovik::getLocalizedString(questBuilder->DefaultQuestVisualData().QuestName) : std::string();
}

std::string BaseQuest::GetDescription() const {
    return questBuilder ? Tovik::getLocalizedString(questBuilder->DefaultQuestVisualData().QuestDescription)
                        : std::string();
}

std::string BaseQuest::GetQuestIcon() const {
    if (questBuilder && !questBuilder->DefaultQuestVisualData().Icon.empty())
        return questBuilder->DefaultQuestVisualData().Icon;
    return thingConfig ? thingConfig->Icon : std::string();
}

void BaseQuest::SetIsActive(bool value) {
    if (isActive == value) return;
    // Set before StartListen, since a kind may reach its goal in there and SetQuestCurrentValue
    // must then find the quest active to stop it.
    isActive = value;
    if (value)
        StartListen();
    else
        StopListen();
}

void BaseQuest::MarkAsRewardTaken() {
    // Setting the flag first keeps the jump to the goal from raising OnCompleted; change handlers
    // still run.
    isRewardTaken = true;
    SetQuestCurrentValue(questDestinationValue);
    OnRewardTaken.Raise(this);
}

void BaseQuest::FinishImmideatelly() {
    // The test keeps a value already past the goal from being pulled back down to it.
    if (currentValue < questDestinationValue) SetQuestCurrentValue(questDestinationValue);
}

int BaseQuest::FinishParallelAndGetReward(int result, BaseQuest* selfQuest, const BaseQuest* activeQuest) {
    if (!selfQuest->isRewardTaken) result += selfQuest->completionReward;
    // A copy: marking a prerequisite runs handlers that must not disturb the walk.
    const std::vector<BaseQuest*> children = selfQuest->childQuests;
    for (BaseQuest* child : children) {
        if (child == activeQuest) continue;
        // The child's subtree is summed before the child is marked, as a marked quest adds
        // nothing. A quest worth 10 with open children worth 5 and 7 returns 22.
        result = FinishParallelAndGetReward(result, child, activeQuest);
        child->MarkAsRewardTaken();
    }
    return result;
}

void BaseQuest::FinishDependentQuests(const BaseQuest* activeQuest) {
    completionReward = FinishParallelAndGetReward(0, this, activeQuest);
}

bool BaseQuest::SimpleArrowMode() {
    return CurrentArrowType() == 1;
}

void BaseQuest::StartWorkWithArrow(DestinationArrow* arrow) {
    // Stored first because the hooks reach the arrow through Arrow().
    destinationArrow = arrow;
    if (SimpleArrowMode())
        RebuildArrowSimple();
    else
        StartWorkWithArrowUsual();
}

void BaseQuest::RebuildArrow() {
    if (SimpleArrowMode())
        RebuildArrowSimple();
    else
        RebuildArrowUsual();
}

void BaseQuest::StopWorkWithArrow() {
    if (!destinationArrow) return;
    destinationArrow->Hide(nullptr);
    // Cleared before the hook runs: a kind's hook may call this method again, and the null test
    // above then ends the recursion.
    destinationArrow = nullptr;
    if (SimpleArrowMode())
        StopWorkWithArrowSimple();
    else
        StopWorkWithArrowUsual();
}
