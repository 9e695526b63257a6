#pragma once
#include "frame/states/IActiveQuest.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "quests/QuestsGenerator.h"

#include <memory>
#include <optional>
#include <vector>

class BaseQuest;
class CollectResourceQuestResult;
class DestinationArrow;
class IQuestsPanel;
class QuestsAnalController;
class QuestsBuildingsLockController;
class QuestsSaveLoadController;
namespace platform {
class VirtualCamera;
}

// Owns a building level's quests: generates the chains three frames after it starts, restores their progress,
// then runs one quest at a time in chain order (background quests listen beside it), moving on when the quest
// HUD is ready; gathers each completed quest's reward and saves progress.
class QuestsController : public platform::Component, public IActiveQuest {
public:
    platform::Ref<DestinationArrow> arrow;
    platform::Ref<platform::VirtualCamera> questTargetCamera;
    float lockOnTargetTime = 1;
    QuestsGenerator questsGenerator;

    template <class V>
    void Fields(V& v) {
        v("arrow", arrow);
        v("questTargetCamera", questTargetCamera);
        v("lockOnTargetTime", lockOnTargetTime);
        v("questsGenerator", questsGenerator);
    }

    QuestsController();
    ~QuestsController() override;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    BaseQuest* ActiveQuest() const { return GetQuestAt(currentChainId, currentQuestId); }
    // The active quest's kind of thing and how many of it are still wanted.
    std::optional<WantedThings> ActiveQuestWants() const override;
    bool IsLastChainCurrent() const override;
    BaseQuest* GetQuestAt(int chainId, int questId) const;
    const QuestChainList& QuestChains() const { return questChains; }
    int CurrentChainId() const { return currentChainId; }
    int CurrentQuestId() const { return currentQuestId; }
    bool AllQuestsDone() const { return currentChainId >= static_cast<int>(questChains.size()); }
    bool AutomaticGoToNextQuest() const { return automaticGoToNextQuest; }
    void SetAutomaticGoToNextQuest(bool value) { automaticGoToNextQuest = value; }
    bool IsInited() const { return isInited; }
    void SetIsInited(bool value) { isInited = value; }
    int GetActiveQuestIndex() const;
    QuestsSaveLoadController* SaveLoadController() const { return saveLoadController.get(); }
    QuestsBuildingsLockController* BuildingsLockController() const { return buildingsLockController.get(); }
    QuestsAnalController* AnalController() const { return analController.get(); }

    void TryGoToNextQuest();
    void SetNextQuestIndexes(int& chainId, int& questId) const;
    void GoToNextQuest();
    // Pays a completed quest's reward into the player's money once and marks it paid; false when it was paid.
    static bool PayReward(BaseQuest* quest);

    void OnQuestCompletedCallback(BaseQuest* quest);
    void OnRewardTaken(BaseQuest* quest);
    void OnChangeCurrentValue(BaseQuest* quest);

    void LookOnQuestTarget();
    void LookOnSpecificTarget(const CollectResourceQuestResult& target);

    platform::Event<> OnQuestChainsChanged;
    platform::Event<> OnActiveQuestChanged;
    platform::Event<BaseQuest*> OnQuestCompleted;

private:
    platform::Routine StartUp();
    platform::Routine SaveRoutine();
    platform::Routine LookOnTarget(platform::Ref<platform::Transform> targetTransform);
    IQuestsPanel* QuestsPanel();

    platform::RoutineHandle lookRoutine;
    QuestChainList questChains;
    int currentChainId = 0;
    int currentQuestId = -1;
    std::unique_ptr<QuestsSaveLoadController> saveLoadController;
    std::unique_ptr<QuestsBuildingsLockController> buildingsLockController;
    std::unique_ptr<QuestsAnalController> analController;
    bool needSave = false;
    float currentQuestSaveDelay = 0;
    bool automaticGoToNextQuest = true;
    bool isInited = false;
    platform::Ref<platform::Transform> specificTransform;
    std::vector<platform::Subscription> questSubscriptions;
};
