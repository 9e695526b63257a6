/*
 * Drives the level's quests from a position made of a chain index and a quest index. Start creates
 * the helpers, then a routine generates and restores the chains and sets isInited. From then on
 * Update tries to advance each frame, and an advance activates the next quest and raises
 * OnActiveQuestChanged for the locks, analytics and other listeners. Quest callbacks only mark
 * progress as unsaved; a separate routine does the writing. Looking at a quest's target is a
 * third, independent routine.
 */
#include "quests/QuestsController.h"

#include "frame/Game.h"
#include "frame/helpers/ActionExtensions.h"
#include "frame/money/PlayerMoneyController.h"
#include "frame/states/InGameContext.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "quests/IQuestBuilder.h"
#include "quests/IQuestsPanel.h"
#include "quests/QuestsAnalController.h"
#include "quests/QuestsBuildingsLockController.h"
#include "quests/QuestsSaveLoadController.h"
#include "quests/hud/DestinationArrow.h"
#include "quests/hud/DestinationArrowRemoteDataController.h"
#include "quests/kinds/BaseQuest.h"
#include "quests/planning/CollectResourceQuestResult.h"
#include "quests/planning/TimingCalculatorController.h"
#include "world/routing/LandscapeZonesAnchorSearcher.h"

BLOCKYARD_REGISTER(QuestsController);

namespace {
// Both values are in seconds.
constexpr float SAVE_PERIOD = 3;
constexpr float LOOK_STEP = 0.06f;
}  // namespace

// Defined here, not in the header, because the unique_ptr members need the complete helper types
// to be destroyed.
QuestsController::QuestsController() = default;
QuestsController::~QuestsController() = default;

void QuestsController::Awake() {
    // Entered in Awake so that other objects can find the controller from their Start.
    InGameContext::Enter<QuestsController>(this);
    InGameContext::Enter<IActiveQuest>(this);
}

void QuestsController::OnEnable() {
    StartRoutine(SaveRoutine());
}

void QuestsController::Start() {
    if (auto* timing = Game::TimingCalculator()) timing->ResetForLevel();
    questsGenerator.Initialize();
    // The helpers must exist before StartUp runs: it loads through the first, and the other two
    // have to be subscribed before it raises the events.
    saveLoadController = std::make_unique<QuestsSaveLoadController>(this);
    buildingsLockController = std::make_unique<QuestsBuildingsLockController>(*this);
    analController = std::make_unique<QuestsAnalController>(*this);
    StartRoutine(StartUp());
}

IQuestsPanel* QuestsController::QuestsPanel() {
    return InGameContext::Find<IQuestsPanel>();
}

std::optional<WantedThings> QuestsController::ActiveQuestWants() const {
    BaseQuest* quest = ActiveQuest();
    if (!quest || !quest->IsActive() || quest->IsCompleted() || !quest->ThingConfig()) return std::nullopt;
    // A quest for 10 with 4 already counted wants 6 more.
    return WantedThings{quest->ThingConfig(), quest->QuestDestinationValue() - quest->QuestCurrentValue()};
}

bool QuestsController::IsLastChainCurrent() const {
    // Without the isInited check an empty chain list would pass, since 0 >= -1. The result stays
    // true after the last quest is done.
    return isInited && currentChainId >= static_cast<int>(questChains.size()) - 1;
}

platform::Routine QuestsController::StartUp() {
    co_await platform::NextFrame{};
    co_await platform::EndOfFrame{};
    co_await platform::NextFrame{};
    currentChainId = 0;
    // One before the first quest, because the search for the next one increments first.
    currentQuestId = -1;
    questChains = questsGenerator.GenerateAllQuests();
    // Progress is restored before the subscriptions are made, so nothing raised by loading reaches
    // the callbacks below.
    saveLoadController->LoadRewardPrice(questChains);
    saveLoadController->LoadThisQuests(questChains);
    questSubscriptions.clear();
    for (const auto& chain : questChains)
        for (const auto& quest : chain->Quests) {
            quest->SetCompletitionReward(saveLoadController->CompletitionReward());
            // Background quests are active from the start, wherever they stand in their chain.
            if (quest->QuestBuilder() && quest->QuestBuilder()->WorkInBackground()) quest->SetIsActive(true);
            questSubscriptions.push_back(
                quest->OnCompleted.Subscribe([this](BaseQuest* q) { OnQuestCompletedCallback(q); }));
            questSubscriptions.push_back(quest->OnRewardTaken.Subscribe([this](BaseQuest* q) { OnRewardTaken(q); }));
            questSubscriptions.push_back(
                quest->OnChangeCurrentValue.Subscribe([this](BaseQuest* q) { OnChangeCurrentValue(q); }));
        }
    // The chains event comes first so that listeners rebuild what they hold before they react to
    // the active quest. No quest is active yet, so they must accept null.
    ActionExtensions::SafeInvoke(OnQuestChainsChanged);
    ActionExtensions::SafeInvoke(OnActiveQuestChanged);
    for (const auto& chain : questChains)
        for (const auto& quest : chain->Quests)
            quest->OnAllQuestsInitialized();
    // Set last: until then Update cannot advance to a quest that has not finished initializing.
    isInited = true;
}

platform::Routine QuestsController::SaveRoutine() {
    currentQuestSaveDelay = SAVE_PERIOD;
    while (true) {
        co_await platform::EndOfFrame{};
        // Unscaled time keeps saves coming while the game's time scale is zero. Value changes wait
        // for the period to run out and share one save; completions and rewards set the delay to
        // zero and are saved at the next end of frame.
        currentQuestSaveDelay -= platform::Time::unscaledDeltaTime();
        if (currentQuestSaveDelay > 0) continue;
        currentQuestSaveDelay = SAVE_PERIOD;
        if (needSave && saveLoadController) {
            saveLoadController->SaveQuests();
            needSave = false;
        }
    }
}

void QuestsController::Update() {
    TryGoToNextQuest();
}

BaseQuest* QuestsController::GetQuestAt(int chainId, int questId) const {
    // Covers both ends of the order: quest index -1 before the first quest and a chain index equal
    // to the count after the last.
    if (chainId < 0 || questId < 0 || chainId >= static_cast<int>(questChains.size())) return nullptr;
    const auto& quests = questChains[chainId]->Quests;
    return questId < static_cast<int>(quests.size()) ? quests[questId].get() : nullptr;
}

int QuestsController::GetActiveQuestIndex() const {
    if (!ActiveQuest()) return -1;
    int index = 0;
    // Counts quests across chains: with chains of 3 and 2 quests, the second quest of the second
    // chain has index 4.
    for (int c = 0; c < currentChainId; ++c)
        index += static_cast<int>(questChains[c]->Quests.size());
    return index + currentQuestId;
}

void QuestsController::TryGoToNextQuest() {
    if (AllQuestsDone() || !isInited || !automaticGoToNextQuest) return;
    IQuestsPanel* panel = QuestsPanel();
    if (!panel || !panel->ReadyForNextQuest()) return;
    BaseQuest* active = ActiveQuest();
    if (active && !active->IsCompleted()) return;
    // Copies are used to look ahead, so the real position stays put if the next quest cannot start
    // yet.
    int chainId = currentChainId, questId = currentQuestId;
    SetNextQuestIndexes(chainId, questId);
    BaseQuest* next = GetQuestAt(chainId, questId);
    // With no quest left the step is still taken, to move past the end and tell the listeners. A
    // completed quest whose reward is not taken is also entered, even if it is not ready to be
    // active.
    if (!next || (next->IsCompleted() && !next->IsRewardTaken()) || next->IsReadyToBeActive()) GoToNextQuest();
}

void QuestsController::SetNextQuestIndexes(int& chainId, int& questId) const {
    // From the last quest of a 3-quest chain, (0, 2) becomes (0, 3), which is out of range, and
    // then (1, 0). Empty chains are passed over, and if nothing is left the result is (chain
    // count, 0).
    ++questId;
    while (chainId < static_cast<int>(questChains.size())) {
        const auto& quests = questChains[chainId]->Quests;
        while (questId < static_cast<int>(quests.size())) {
            const BaseQuest& q = *quests[questId];
            if (!q.IsRewardTaken() && !q.IsAdditiveCompleted()) return;
            ++questId;
        }
        questId = 0;
        ++chainId;
    }
}

void QuestsController::GoToNextQuest() {
    while (!AllQuestsDone()) {
        SetNextQuestIndexes(currentChainId, currentQuestId);
        if (BaseQuest* q = ActiveQuest()) {
            // A skipped quest is never activated or announced; the loop searches on from its
            // position.
            if (q->NeedSkipOnShow()) continue;
            q->SetIsActive(true);
            if (arrow) {
                const ::DestinationArrowRemoteDataController* remote = Game::DestinationArrowRemoteDataController();
                if (remote && remote->AbleShowArrow(GetActiveQuestIndex()))
                    arrow->SetQuest(q);
                else
                    arrow->Deactivate();
            }
        }
        // Raised after activation, and also when the end was reached and no quest is active.
        ActionExtensions::SafeInvoke(OnActiveQuestChanged);
        return;
    }
}

bool QuestsController::PayReward(BaseQuest* quest) {
    if (!quest || quest->IsRewardTaken()) return false;
    // The amount is read and the quest marked before the money is added, so code reacting to the
    // money already finds the reward taken.
    const int amount = quest->CompletionReward();
    quest->MarkAsRewardTaken();
    if (::PlayerMoneyController* money = Game::PlayerMoneyController()) money->AddMoney(amount, "quests", true);
    return true;
}

void QuestsController::OnQuestCompletedCallback(BaseQuest* quest) {
    // The reward is settled before the event, so listeners read the final amount.
    quest->SetCompletitionReward(BaseQuest::FinishParallelAndGetReward(0, quest, ActiveQuest()));
    OnQuestCompleted.Raise(quest);
    currentQuestSaveDelay = 0;
    needSave = true;
}

void QuestsController::OnRewardTaken(BaseQuest*) {
    currentQuestSaveDelay = 0;
    needSave = true;
}

void QuestsController::OnChangeCurrentValue(BaseQuest*) {
    needSave = true;
}

void QuestsController::LookOnQuestTarget() {
    BaseQuest* active = ActiveQuest();
    if (!active) return;
    std::optional<CollectResourceQuestResult> target = active->GetQuestTarget();
    if (!target || !target->Transform) return;
    LookOnSpecificTarget(*target);
    // Holds until the look ends, when its routine sets 2 instead.
    if (arrow) arrow->nextAutoDelayTime = 7;
}

void QuestsController::LookOnSpecificTarget(const CollectResourceQuestResult& target) {
    // The running look is stopped before its marker is destroyed, so it cannot go on using it;
    // only one look exists at a time.
    StopRoutine(lookRoutine);
    if (specificTransform) platform::Destroy(specificTransform->gameObject());
    specificTransform = nullptr;
    if (!target.Transform) return;
    // In another landscape zone the look goes to the first connector of the way there.
    LandscapeZonesAnchorSearcher zonesSearcher;
    lookRoutine = StartRoutine(
        LookOnTarget(zonesSearcher.GetClosestTransformToPlayer(target.Transform.Get(), target.ZoneConfig)));
}

platform::Routine QuestsController::LookOnTarget(platform::Ref<platform::Transform> targetTransform) {
    if (!targetTransform) co_return;
    // The camera follows a marker at the target's present position, so the look stays there even
    // if the target moves or disappears. The marker remains until the next look replaces it.
    platform::GameObject* marker = platform::GameObject::Create("specificTransform");
    marker->transform()->SetPosition(targetTransform->position());
    specificTransform = marker->transform();
    if (questTargetCamera) {
        questTargetCamera->transform()->SetPosition(marker->transform()->position());
        questTargetCamera->SetFollow(marker->transform());
        questTargetCamera->SetLookAt(marker->transform());
        questTargetCamera->gameObject()->SetActive(true);
    }
    float remaining = lockOnTargetTime;
    while (remaining > 0) {
        co_await platform::Seconds{LOOK_STEP};
        // The pointer is checked once per step, so holding it ends the look within about 0.06
        // seconds. Untouched, a time of 1 takes 17 steps, about 1.02 seconds.
        if (platform::Input::IsPrimaryPointerHeld()) break;
        remaining -= LOOK_STEP;
    }
    if (questTargetCamera) questTargetCamera->gameObject()->SetActive(false);
    if (arrow) arrow->nextAutoDelayTime = 2;
}

void QuestsController::OnDestroy() {
    InGameContext::Leave<QuestsController>(this);
    InGameContext::Leave<IActiveQuest>(this);
    // Covers the current quest and the background ones, which may be active in any chain.
    for (const auto& chain : questChains)
        for (const auto& quest : chain->Quests)
            if (quest->IsActive()) quest->SetIsActive(false);
}
