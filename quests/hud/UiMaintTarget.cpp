/*
 * Turns the controller's quest chains into a bar fill and a row of circles. Start subscribes to
 * two controller events and then runs both handlers once by hand, chains first. The chains handler
 * rebuilds groupInfos and tottalCount, and the active-quest handler reads them to work out how
 * many quests lie behind the active one. That number sets the fill through a routine and decides
 * which circles are complete.
 */
#include "quests/hud/UiMaintTarget.h"

#include "frame/Game.h"
#include "frame/PlayerData.h"
#include "frame/kit/Tovik.h"
#include "frame/levels/LevelsController.h"
#include "frame/states/InGameContext.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "quests/QuestsChain.h"
#include "quests/QuestsController.h"
#include "quests/hud/QuestProgressCircle.h"
#include "quests/kinds/BaseQuest.h"

#include <algorithm>
#include <string>

BLOCKYARD_REGISTER(UiMaintTarget);

void UiMaintTarget::Start() {
    const ::LevelsController* levels = Game::LevelsController();
    const ::PlayerData* player = Game::PlayerData();
    if (levelCounter && levels && player)
        levelCounter->SetText(Tovik::getLocalizedString(
            "LEVEL_WITH_CURRENT", std::to_string(levels->GetVisualLevelId(player->CurrentLevelIndex()) + 1)));
    // The level text above needs no controller, so it is set even when none is found and the rest
    // is skipped.
    questsController = InGameContext::Find<QuestsController>();
    if (!questsController) return;
    chainsChanged = questsController->OnQuestChainsChanged.Subscribe([this] { OnQuestChainsChanged(); });
    activeChanged = questsController->OnActiveQuestChanged.Subscribe([this] { OnActiveQuestChanged(); });
    OnQuestChainsChanged();
    OnActiveQuestChanged();
}

void UiMaintTarget::OnQuestChainsChanged() {
    for (const GroupInfo& info : groupInfos)
        if (info.Circle) platform::Destroy(info.Circle->gameObject());
    // Clearing before the early return leaves the total at 0 when there is nothing to show, and
    // OnActiveQuestChanged relies on that to stop before dividing.
    groupInfos.clear();
    tottalCount = 0;
    if (!questsController || !progressImage) return;
    for (const auto& chain : questsController->QuestChains()) {
        tottalCount += static_cast<int>(chain->Quests.size());
        for (const auto& quest : chain->Quests) {
            // Only neighbouring quests share an entry, and a run may carry on from one chain into
            // the next. A group that comes back after another one gets a second entry.
            if (groupInfos.empty() || groupInfos.back().Group != quest->QuestsGroup()) {
                GroupInfo info;
                info.Group = quest->QuestsGroup();
                if (questProgressCircleTemplate)
                    if (platform::GameObject* made =
                            platform::Instantiate(questProgressCircleTemplate, progressImage->transform())) {
                        info.Circle = made->GetComponent<QuestProgressCircle>();
                        if (info.Circle) info.Circle->SetComplete(false, true);
                    }
                // The entry is stored even without a circle, because its count still shifts the
                // circles that follow.
                groupInfos.push_back(std::move(info));
            }
            ++groupInfos.back().QuestsCount;
        }
    }
    if (tottalCount <= 0) return;
    auto* bar = progressImage->gameObject()->GetComponent<platform::RectTransform>();
    const float width = bar ? bar->rect().width : 0;
    int sum = 0;
    // Each circle sits at the running total's share of the width: groups of 2 and 3 quests on a
    // bar 200 wide give 80 and 200.
    for (const GroupInfo& info : groupInfos) {
        sum += info.QuestsCount;
        if (!info.Circle) continue;
        if (auto* rect = info.Circle->gameObject()->GetComponent<platform::RectTransform>())
            rect->SetAnchoredPosition(
                platform::Vector2(static_cast<float>(sum) / static_cast<float>(tottalCount) * width, 0));
    }
}

void UiMaintTarget::OnActiveQuestChanged() {
    if (tottalCount <= 0 || !questsController) return;
    int index = 0;
    if (const BaseQuest* active = questsController->ActiveQuest()) {
        for (const auto& chain : questsController->QuestChains()) {
            auto at = std::find_if(chain->Quests.begin(), chain->Quests.end(),
                                   [&](const auto& quest) { return quest.get() == active; });
            // A chain without the active quest yields end, so its whole size is added. With chains
            // of 3 and 4 quests and the second quest of the second chain active, the index is 3 +
            // 1 = 4.
            index += static_cast<int>(at - chain->Quests.begin());
            if (at != chain->Quests.end()) break;
        }
    } else if (questsController->AllQuestsDone()) {
        index = tottalCount;
    }
    // Two running routines would both write the fill, so the earlier one stops first.
    StopRoutine(barRoutine);
    if (isActiveAndEnabled()) barRoutine = StartRoutine(AnimateBar(static_cast<float>(index) / tottalCount));
    int remaining = index;
    // Each group uses up its share of the index: with 4 done and groups of 3 and 2, the first is
    // complete and the second, with 1 left, is not.
    for (const GroupInfo& info : groupInfos) {
        if (info.Circle) info.Circle->SetComplete(remaining >= info.QuestsCount, false);
        remaining -= info.QuestsCount;
    }
}

platform::Routine UiMaintTarget::AnimateBar(float target) {
    target = std::clamp(target, 0.0f, 1.0f);
    if (!progressImage) co_return;
    // Only a rise is animated; a lower or equal target is set at once.
    if (target <= progressImage->fillAmount()) {
        progressImage->SetFillAmount(target);
        co_return;
    }
    // The image is tested again on every pass because it may go away while the routine waits for a
    // frame. The min keeps the last step from passing the target.
    while (progressImage && progressImage->fillAmount() < target) {
        progressImage->SetFillAmount(std::min(target, progressImage->fillAmount() + platform::Time::deltaTime()));
        co_await platform::NextFrame{};
    }
}
