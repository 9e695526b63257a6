#pragma once
#include "frame/flags/TokenBool.h"
#include "frame/remote/ParsedRemoteData.h"
#include "platform/core/Event.h"
#include "quests/QuestGenerationData.h"

#include <vector>

class ILockable;
class QuestsController;

// Keeps the buildings of later quests locked until the quest order reaches them: by chain, by construction stage
// or not at all, as the remote lock mode says. Votes on each lock with a token of its own.
class QuestsBuildingsLockController {
public:
    struct LockInfo {
        int ChainIndex = 0;
        // The group of the chain's root quest; -1 without one.
        int GroupIndex = -1;
        std::vector<ILockable*> Lockables;
    };

    explicit QuestsBuildingsLockController(QuestsController& ctrl);
    QuestsBuildingsLockController(const QuestsBuildingsLockController&) = delete;
    QuestsBuildingsLockController& operator=(const QuestsBuildingsLockController&) = delete;

    void UpdateLocks();
    const std::vector<LockInfo>& LockInfos() const { return lockInfos; }
    int ActiveGroup() const { return activeGroup; }

    // The chains' lockable quests, a chain with none left out.
    static std::vector<LockInfo> CollectLockInfos(const QuestChainList& chains);
    static bool IsLocked(QuestsBuildingsLockMode mode, const LockInfo& info, int currentChainId, int activeGroup);

private:
    static QuestsBuildingsLockMode Mode();
    void OnQuestChainsChanged();
    void OnActiveQuestChanged();

    std::vector<LockInfo> lockInfos;
    QuestsController& questsController;
    int activeGroup = -1;
    TokenBool::Token token = TokenBool::Token::New();
    platform::Subscription chainsChanged, activeChanged;
};
