/*
 * Replays the chains in order on each change of the active quest and reports what happened since
 * the last stored index. Quests get their index by counting only those whose builder is tracked,
 * so the index depends on chain order. The end of the level triggers a last full walk, after which
 * the controller stays silent.
 */
#include "quests/QuestsAnalController.h"

#include "frame/states/InGameContext.h"
#include "frame/states/InGameControllerBase.h"
#include "frame/states/TovikSceneAnalHelper.h"
#include "platform/core/Scene.h"
#include "quests/IQuestBuilder.h"
#include "quests/QuestsChain.h"
#include "quests/QuestsController.h"
#include "quests/kinds/BaseQuest.h"

#include <fmt/format.h>

#include <limits>

QuestsAnalController::QuestsAnalController(QuestsController& ctrl) : questsController(ctrl) {
    activeChanged = ctrl.OnActiveQuestChanged.Subscribe([this] { OnActiveQuestChanged(); });
    inGameController = InGameContext::Find<InGameControllerBase>();
    if (inGameController)
        stateChanged =
            inGameController->OnChangeInGameState.Subscribe([this](GameState state) { OnChangeInGameState(state); });
}

// The index is padded to two digits: index 3 of a quest named Wood is sent as "03_Wood".
void QuestsAnalController::StartTrackQuest(const BaseQuest& quest, int questIndex) {
    TovikSceneAnalHelper::QuestStart(fmt::format("{0:02}_{1}", questIndex, quest.QuestName()));
}

void QuestsAnalController::CompleteTrackQuest(const BaseQuest& quest, int questIndex) {
    TovikSceneAnalHelper::QuestComplete(fmt::format("{0:02}_{1}", questIndex, quest.QuestName()));
}

void QuestsAnalController::OnActiveQuestChanged() {
    Walk(inGameController && inGameController->GameState() == GameState::Finished);
}

// Example: with index 0 stored and the third tracked quest active, the walk completes 0, starts
// and completes 1, then starts 2 and stores 2.
void QuestsAnalController::Walk(bool finished) {
    const BaseQuest* active = questsController.ActiveQuest();
    // At the level's end every quest is walked, also when the last one is done and none is active.
    if (skipUpdates || questsController.QuestChains().empty() || (!active && !finished)) return;
    bool reached = false;
    int index = -1;
    for (const auto& chain : questsController.QuestChains())
        for (const auto& quest : chain->Quests) {
            // True from the active quest onwards; in a finished level it stays false, so no quest
            // stops the walk.
            reached = !finished && (reached || quest.get() == active);
            if (!quest->QuestBuilder() || !quest->QuestBuilder()->TrackInAnalytic()) continue;
            ++index;
            const int tracked = trackedQuestIndex.Value();
            if (index < tracked) continue;
            // This quest's start was already reported, so only its completion can be due, once the
            // active quest lies beyond it.
            if (index == tracked) {
                if (reached) return;
                CompleteTrackQuest(*quest, index);
                continue;
            }
            trackedQuestIndex.SetValue(tracked + 1);
            StartTrackQuest(*quest, index);
            if (quest->IsCompleted() || quest->IsRewardTaken()) CompleteTrackQuest(*quest, index);
            if (reached) return;
            // A quest that was passed without being completed still gets its completion, so its
            // start does not stay open.
            if (!quest->IsCompleted() && !quest->IsRewardTaken()) CompleteTrackQuest(*quest, index);
        }
    // No later index can exceed this value, so further walks report nothing until it is reset.
    trackedQuestIndex.SetValue(std::numeric_limits<int>::max());
}

void QuestsAnalController::OnChangeInGameState(GameState state) {
    if (state != GameState::Finished) return;
    // The walk must come before skipUpdates, which would make it return at once. The index is
    // reset last, because the walk itself leaves it at the maximum.
    Walk(true);
    skipUpdates = true;
    trackedQuestIndex.SetValue(-1);
}
