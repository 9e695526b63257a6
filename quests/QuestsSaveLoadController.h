#pragma once
#include "frame/states/GameState.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "quests/QuestGenerationData.h"

#include <cstdint>
#include <string>
#include <vector>

class InGameControllerBase;
class QuestsController;

// Keeps a level's quest progress in the preferences store: each quest's value and paid flag in generation
// order, the money one quest pays, and the order the block was written for. A block that does not fit the quests
// generated now is dropped with a logged error.
class QuestsSaveLoadController {
public:
    struct QuestSaveData {
        bool IsRewardTaken = false;
        int CurrentValue = 0;
    };

    explicit QuestsSaveLoadController(QuestsController* controller);
    QuestsSaveLoadController(const QuestsSaveLoadController&) = delete;
    QuestsSaveLoadController& operator=(const QuestsSaveLoadController&) = delete;

    void Load();
    void LoadRewardPrice(const QuestChainList& questChains);
    void LoadThisQuests(const QuestChainList& questChains);
    void SaveQuests();
    void RemoveCurrentLevelData();

    int CompletitionReward() const { return completitionReward; }
    void SetCompletitionReward(int value) { completitionReward = value; }
    std::string PrefsKey() const;
    const std::string& RewardKey() const { return rewardKey; }
    std::string OrderKey() const;
    const std::vector<QuestSaveData>& QuestSaveDatas() const { return questSaveDatas; }

    // The block's bytes for these entries; values beyond 16 bits are stored as 65535.
    static std::vector<uint8_t> Encode(const std::vector<QuestSaveData>& entries);
    // The entries of a block; false for one shorter or longer than its count announces.
    static bool Decode(const std::vector<uint8_t>& bytes, std::vector<QuestSaveData>& entries);
    // A fingerprint of the quests' kinds and goals in order.
    static std::string OrderOf(const QuestChainList& questChains);

private:
    void OnChangeInGameState(GameState state);
    void Drop(const std::string& reason);

    QuestsController* questsController = nullptr;
    platform::Ref<InGameControllerBase> gameController;
    std::vector<QuestSaveData> questSaveDatas;
    int completitionReward = 0;
    std::string rewardKey;
    std::string levelName;
    bool hadBlock = false;
    std::string storedOrder;
    platform::Subscription stateSubscription;
};
