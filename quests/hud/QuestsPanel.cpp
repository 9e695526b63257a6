/*
 * Connects the quests controller to the HUD blocks. Awake registers the panel and watches for the
 * controller; Follow then passes each active quest to activeBlock and completed background quests
 * to a pool of extra blocks. A pause switches activeBlock off and also holds back
 * ReadyForNextQuest.
 */
#include "quests/hud/QuestsPanel.h"

#include "frame/states/InGameContext.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "quests/IQuestBuilder.h"
#include "quests/QuestsController.h"
#include "quests/hud/QuestVisualBlock.h"
#include "quests/kinds/BaseQuest.h"

BLOCKYARD_REGISTER(QuestsPanel);

void QuestsPanel::Awake() {
    CanvasGroupPanel::Awake();
    InGameContext::Enter<IQuestsPanel>(this);
    if (activeBlock) {
        activeBlock->DeactivateShowMeHow();
        // Arms the hint for the first quest shown, whatever the stored count says.
        activeBlock->AllowShowMeHow(false);
    }
    Deactivate();
    // The quests come after the interface in a level.
    questsWatch =
        InGameContext::WatchSlot<QuestsController>([this](QuestsController* controller) { Follow(controller); });
}

void QuestsPanel::Follow(QuestsController* controller) {
    questsController = controller;
    activeChanged = controller->OnActiveQuestChanged.Subscribe([this] {
        if (questsController) SetQuest(questsController->ActiveQuest());
    });
    questCompleted = controller->OnQuestCompleted.Subscribe([this](BaseQuest* q) { ShowAdditiveQuest(q); });
    // Taken directly as well, because a quest that became active before the subscription raises no
    // event here.
    SetQuest(controller->ActiveQuest());
}

bool QuestsPanel::ReadyForNextQuest() const {
    if (currentPauseValue) return false;
    // A block still showing, in progress or finishing holds the next quest back until
    // InvokeOnFinish returns it to Non.
    return !activeQuest || !activeBlock || activeBlock->CurrentState() == QuestVisualBlock::QuestVisualBlockState::Non;
}

void QuestsPanel::SetQuest(BaseQuest* quest) {
    activeQuest = quest;
    if (!quest) {
        if (activeBlock) activeBlock->gameObject()->SetActive(false);
        return;
    }
    Show();
    if (activeBlock) activeBlock->SetQuest(quest, false);
}

void QuestsPanel::SetPause(bool value) {
    if (value == currentPauseValue) return;
    currentPauseValue = value;
    if (!activeBlock) return;
    // Switching back on runs the block's OnEnable, which resumes a show or finish that the pause
    // interrupted.
    activeBlock->gameObject()->SetActive(!value);
    if (!value) Show();
}

void QuestsPanel::AllowShowMeHow(bool showFinger) {
    if (activeBlock) activeBlock->AllowShowMeHow(showFinger);
}

void QuestsPanel::RecreateShowMeHow(bool showFinger) {
    AllowShowMeHow(showFinger);
}

void QuestsPanel::ShowAdditiveQuest(BaseQuest* quest) {
    // The active quest is left out because activeBlock already plays its finish; of the others,
    // only those whose builder works in the background get a block.
    if (!quest || quest == activeQuest || !quest->QuestBuilder() || !quest->QuestBuilder()->WorkInBackground()) return;
    quest->MarkAsAdditiveCompleted();
    QuestVisualBlock* block = nullptr;
    // An inactive block is free, since blocks used by themselves switch off when their finish
    // ends. The pool grows only when all are busy, so several completions can show together.
    for (const auto& cached : additiveBlocksCache)
        if (cached && !cached->gameObject()->activeSelf()) {
            block = cached.Get();
            break;
        }
    if (!block && additiveQuestsTemplate) {
        platform::GameObject* made = platform::Instantiate(additiveQuestsTemplate, additiveQuestsTransform.Get());
        block = made ? made->GetComponent<QuestVisualBlock>() : nullptr;
        if (block) additiveBlocksCache.emplace_back(block);
    }
    if (!block) return;
    block->gameObject()->SetActive(true);
    Show();
    block->SetQuest(quest, true);
    const std::string goal = std::to_string(quest->QuestDestinationValue());
    // Must follow SetQuest, whose Refresh writes the quest's own progress; a goal of 5 then reads
    // "5/5" with a full bar.
    block->SetFilledInfo(1, goal + "/" + goal);
}

void QuestsPanel::OnDestroy() {
    CanvasGroupPanel::OnDestroy();
    InGameContext::Leave<IQuestsPanel>(this);
}
