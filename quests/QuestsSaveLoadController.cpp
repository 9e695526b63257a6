/*
 * Saves and restores the level's quest progress as a compact byte block, together with a
 * fingerprint of the quest list and the reward per quest. The constructor reads the stored block
 * before any quests are matched to it; LoadThisQuests later compares it with the generated quests
 * and either applies it entry by entry or deletes it. SaveQuests rewrites block and fingerprint
 * together from the controller's chains. Entries carry no quest identity, so everything relies on
 * ForEachQuest visiting the quests in the same order when saving and loading.
 */
#include "quests/QuestsSaveLoadController.h"

#include "economy/things/ThingConfig.h"
#include "frame/Game.h"
#include "frame/levels/LevelInfo.h"
#include "frame/levels/LevelsController.h"
#include "frame/prefs/PlayerPrefsExtensions.h"
#include "frame/remote/GemsMathController.h"
#include "frame/states/InGameContext.h"
#include "frame/states/InGameControllerBase.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"
#include "quests/QuestsChain.h"
#include "quests/QuestsController.h"
#include "quests/kinds/BaseQuest.h"

#include <fmt/format.h>
#include <algorithm>

namespace {
LevelInfo* CurrentLevel() {
    ::LevelsController* levels = Game::LevelsController();
    return levels ? levels->Current() : nullptr;
}

// The one walk used for counting, saving, restoring and fingerprinting. It skips null chains and
// quests everywhere alike, which keeps entry i paired with quest i.
template <class F>
void ForEachQuest(const QuestChainList& chains, F&& visit) {
    for (const auto& chain : chains)
        if (chain)
            for (const auto& quest : chain->Quests)
                if (quest) visit(*quest);
}
}  // namespace

QuestsSaveLoadController::QuestsSaveLoadController(QuestsController* controller) : questsController(controller) {
    LevelInfo* level = CurrentLevel();
    // Has to be set before Load, since the preference keys are built from it.
    levelName = level ? level->Name() : std::string();
    rewardKey = "rewWa" + levelName;
    Load();
    gameController = InGameContext::Find<InGameControllerBase>();
    // The callback captures this, so the subscription must not outlive the object. Without a game
    // controller nothing is subscribed.
    if (gameController)
        stateSubscription =
            gameController->OnChangeInGameState.Subscribe([this](GameState state) { OnChangeInGameState(state); });
}

std::string QuestsSaveLoadController::PrefsKey() const {
    return "PP_qsa" + levelName;
}

std::string QuestsSaveLoadController::OrderKey() const {
    return "PP_qsa" + levelName + "_order";
}

void QuestsSaveLoadController::Load() {
    questSaveDatas.clear();
    // Remembers whether a block existed, so that a first start can be told from a stale block in
    // LoadThisQuests.
    hadBlock = platform::Prefs::HasKey(PrefsKey());
    storedOrder = platform::Prefs::GetString(OrderKey());
    if (!hadBlock) return;
    std::optional<std::vector<uint8_t>> bytes = PlayerPrefsExtensions::GetBytesArray(PrefsKey());
    if (!bytes || !Decode(*bytes, questSaveDatas)) {
        questSaveDatas.clear();
        Drop("it is not a readable progress block");
    }
}

void QuestsSaveLoadController::Drop(const std::string& reason) {
    platform::Log::Error("Quest progress of {0} dropped: {1}", levelName, reason);
    RemoveCurrentLevelData();
    questSaveDatas.clear();
    // Keeps LoadThisQuests from reporting the same block again: after an unreadable block it finds
    // no entries and clears the keys silently.
    hadBlock = false;
}

void QuestsSaveLoadController::LoadRewardPrice(const QuestChainList& questChains) {
    // A stored price wins, so the payout per quest does not grow as fewer quests remain open.
    // LoadThisQuests deletes this key when the block does not fit, so a price stored before that
    // call would not last until the next start.
    if (platform::Prefs::HasKey(rewardKey)) {
        completitionReward = platform::Prefs::GetInt(rewardKey);
        return;
    }
    int open = 0;
    ForEachQuest(questChains, [&](const BaseQuest& q) { open += !q.IsCompleted() && !q.IsRewardTaken(); });
    // No quest to pay: nothing to share out, and nothing kept for a later start.
    if (open == 0) {
        completitionReward = 0;
        return;
    }
    LevelInfo* level = CurrentLevel();
    const int own = level ? level->QuestsSummaryReward : 0;
    const ::GemsMathController* math = Game::GemsMathController();
    const int total = math ? math->GetQuestsTotalReward(levelName, own) : own;
    // Whole-number division drops the rest: 100 shared by 3 open quests pays 33 each. A negative
    // total pays 0.
    completitionReward = std::max(total, 0) / open;
    platform::Prefs::SetInt(rewardKey, completitionReward);
}

void QuestsSaveLoadController::LoadThisQuests(const QuestChainList& questChains) {
    size_t count = 0;
    ForEachQuest(questChains, [&](const BaseQuest&) { ++count; });
    const std::string order = OrderOf(questChains);
    std::string mismatch;
    // The count is compared first; a block stored without a fingerprint is accepted on its count
    // alone.
    if (count != questSaveDatas.size())
        mismatch = fmt::format("it holds {0} quests where the level has {1}", questSaveDatas.size(), count);
    else if (!storedOrder.empty() && storedOrder != order)
        mismatch = "it was written for another list of quests";
    if (!mismatch.empty()) {
        // A first start has no block: the keys go, as for a stale block, but without an error.
        if (hadBlock)
            Drop(mismatch);
        else
            RemoveCurrentLevelData();
        questSaveDatas.clear();
        return;
    }
    size_t i = 0;
    ForEachQuest(questChains, [&](BaseQuest& quest) {
        const QuestSaveData& entry = questSaveDatas[i++];
        // Progress the quest already has is not set back, and the result stays within the goal:
        // stored 12, current 4 and goal 10 give 10. The inner max keeps the upper bound from
        // falling below 0, which std::clamp requires.
        const int value = std::max(entry.CurrentValue, quest.QuestCurrentValue());
        quest.SetQuestCurrentValue(std::clamp(value, 0, std::max(quest.QuestDestinationValue(), 0)));
        // A stored false leaves the quest's own flag as it is.
        if (entry.IsRewardTaken) quest.MarkAsRewardTaken();
    });
}

void QuestsSaveLoadController::SaveQuests() {
    // The keys are deleted when the game reaches Finished; saving after that would bring them
    // back.
    if (gameController && gameController->GameState() == GameState::Finished) return;
    if (!questsController) return;
    const QuestChainList& chains = questsController->QuestChains();
    questSaveDatas.clear();
    ForEachQuest(chains, [&](const BaseQuest& q) {
        questSaveDatas.push_back({q.IsRewardTaken(), q.QuestCurrentValue()});
    });
    const std::vector<uint8_t> bytes = Encode(questSaveDatas);
    PlayerPrefsExtensions::SetBytesArray(PrefsKey(), bytes);
    platform::Prefs::SetString(OrderKey(), OrderOf(chains));
}

// Clears only the stored keys; the entries and the reward in memory stay.
void QuestsSaveLoadController::RemoveCurrentLevelData() {
    platform::Prefs::DeleteKey(PrefsKey());
    platform::Prefs::DeleteKey(rewardKey);
    platform::Prefs::DeleteKey(OrderKey());
}

void QuestsSaveLoadController::OnChangeInGameState(GameState state) {
    if (state == GameState::Finished) RemoveCurrentLevelData();
}

// Layout: a two-byte count, then three bytes per entry, low byte first. A single entry with value
// 300 and its reward taken becomes 1, 0, 44, 1, 1.
std::vector<uint8_t> QuestsSaveLoadController::Encode(const std::vector<QuestSaveData>& entries) {
    // The count has to fit its two bytes, so entries past 65535 are left out.
    const auto count = static_cast<uint16_t>(std::min<size_t>(entries.size(), 0xFFFF));
    std::vector<uint8_t> bytes;
    bytes.reserve(2 + 3 * count);
    bytes.push_back(static_cast<uint8_t>(count & 0xFF));
    bytes.push_back(static_cast<uint8_t>(count >> 8));
    for (size_t i = 0; i < count; ++i) {
        const auto value = static_cast<uint16_t>(std::clamp(entries[i].CurrentValue, 0, 0xFFFF));
        bytes.push_back(static_cast<uint8_t>(value & 0xFF));
        bytes.push_back(static_cast<uint8_t>(value >> 8));
        bytes.push_back(entries[i].IsRewardTaken ? 1 : 0);
    }
    return bytes;
}

bool QuestsSaveLoadController::Decode(const std::vector<uint8_t>& bytes, std::vector<QuestSaveData>& entries) {
    entries.clear();
    if (bytes.size() < 2) return false;
    const size_t count = bytes[0] | (bytes[1] << 8);
    // The length must match exactly, so two entries need 8 bytes; this also keeps the reads below
    // in bounds.
    if (bytes.size() != 2 + 3 * count) return false;
    for (size_t i = 0; i < count; ++i) {
        const size_t at = 2 + 3 * i;
        entries.push_back({bytes[at + 2] != 0, bytes[at] | (bytes[at + 1] << 8)});
    }
    return true;
}

std::string QuestsSaveLoadController::OrderOf(const QuestChainList& questChains) {
    // FNV-1a over each quest's name and goal: the same generated list always gives the same text.
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&](const std::string& text) {
        // Unsigned, so bytes above 127 hash alike whether or not plain char is signed.
        for (unsigned char c : text)
            hash = (hash ^ c) * 1099511628211ull;
    };
    ForEachQuest(questChains, [&](const BaseQuest& q) {
        // The separators keep name and goal apart: A1 with goal 2 and A with goal 12 would
        // otherwise read the same. Progress is left out, so playing on does not change the
        // fingerprint.
        mix(q.QuestName() + "#" + std::to_string(q.QuestDestinationValue()) + ";");
    });
    return fmt::format("{0:016x}", hash);
}
