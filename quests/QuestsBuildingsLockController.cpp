/*
 * Turns the quest chains into a flat list of lockables with their chain and group index, then
 * compares these with the current position to set every lock. A change of chains rebuilds the
 * list; a change of the active quest only updates the group and sets the locks again. The
 * lockables are held as plain pointers and are not owned.
 */
#include "quests/QuestsBuildingsLockController.h"

#include "economy/ILockable.h"
#include "frame/Game.h"
#include "quests/QuestsChain.h"
#include "quests/QuestsController.h"
#include "quests/QuestsGroup.h"
#include "quests/kinds/BaseQuest.h"
#include "quests/kinds/IQuestWithLockable.h"

#include <algorithm>

QuestsBuildingsLockController::QuestsBuildingsLockController(QuestsController& ctrl) : questsController(ctrl) {
    chainsChanged = ctrl.OnQuestChainsChanged.Subscribe([this] { OnQuestChainsChanged(); });
    // Called directly for chains that exist already; with none yet the list is empty until the
    // event comes.
    OnQuestChainsChanged();
    activeChanged = ctrl.OnActiveQuestChanged.Subscribe([this] { OnActiveQuestChanged(); });
}

QuestsBuildingsLockMode QuestsBuildingsLockController::Mode() {
    const ::ParsedRemoteData* remote = Game::ParsedRemoteData();
    // Without remote data the locks go by chain.
    return remote ? remote->QuestsBuildingsLockMode() : QuestsBuildingsLockMode::ByChain;
}

std::vector<QuestsBuildingsLockController::LockInfo> QuestsBuildingsLockController::CollectLockInfos(
    const QuestChainList& chains) {
    std::vector<LockInfo> infos;
    for (size_t i = 0; i < chains.size(); ++i) {
        LockInfo info;
        // The index is stored because chains without lockables are left out, so a place in the
        // result need not match a place in the chains.
        info.ChainIndex = static_cast<int>(i);
        for (const auto& quest : chains[i]->Quests) {
            if (auto* withLock = dynamic_cast<IQuestWithLockable*>(quest.get()))
                if (ILockable* lockable = withLock->Lockable();
                    lockable &&
                    std::find(info.Lockables.begin(), info.Lockables.end(), lockable) == info.Lockables.end())
                    info.Lockables.push_back(lockable);
            // Each quest overwrites the value, so the last one, the chain's root, decides.
            info.GroupIndex = quest->QuestsGroup() ? quest->QuestsGroup()->Index : -1;
        }
        if (!info.Lockables.empty()) infos.push_back(std::move(info));
    }
    return infos;
}

bool QuestsBuildingsLockController::IsLocked(QuestsBuildingsLockMode mode, const LockInfo& info, int currentChainId,
                                             int activeGroup) {
    switch (mode) {
        case QuestsBuildingsLockMode::ByChain:
            // With chain 2 current, chains 0 to 2 are open and 3 onwards are locked. Once all
            // quests are done the current index equals the chain count, so none is locked.
            return info.ChainIndex > currentChainId;
        case QuestsBuildingsLockMode::ByStage:
            // A chain without a group has -1 and is never locked here, as the active group is at
            // least -1.
            return info.GroupIndex > activeGroup;
        case QuestsBuildingsLockMode::WithoutLock:
            return false;
    }
    return false;
}

void QuestsBuildingsLockController::OnQuestChainsChanged() {
    lockInfos = CollectLockInfos(questsController.QuestChains());
    UpdateLocks();
}

void QuestsBuildingsLockController::OnActiveQuestChanged() {
    if (Mode() == QuestsBuildingsLockMode::WithoutLock) return;
    // With no active quest the last group is kept, so reached stages stay open.
    if (BaseQuest* active = questsController.ActiveQuest())
        activeGroup = active->QuestsGroup() ? active->QuestsGroup()->Index : -1;
    UpdateLocks();
}

void QuestsBuildingsLockController::UpdateLocks() {
    const QuestsBuildingsLockMode mode = Mode();
    for (const LockInfo& info : lockInfos) {
        const bool locked = IsLocked(mode, info, questsController.CurrentChainId(), activeGroup);
        for (ILockable* lockable : info.Lockables)
            lockable->IsLocked().SetValue(locked, token);
    }
}
