/*
 * Rebuilds the set of deliverable kinds from scratch whenever the chains or the active quest
 * change, so no state is kept between updates. Both events and the end of Start lead to the same
 * walk, which reads the controller's chains in order and hands its result to the ThingsPattern
 * found among the children in Awake.
 */
#include "quests/MainPatternQuestObserver.h"

#include "economy/constructions/ThingsPattern.h"
#include "frame/states/InGameContext.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "quests/QuestsChain.h"
#include "quests/QuestsController.h"
#include "quests/kinds/BaseQuest.h"
#include "quests/kinds/PutResourcesOnMainBuildingQuest.h"

BLOCKYARD_REGISTER(MainPatternQuestObserver);

void MainPatternQuestObserver::Awake() {
    pattern = GetComponentInChildren<ThingsPattern>(true);
}

// The controller may awake after the observer: it is asked for once every object of the scene is awake.
void MainPatternQuestObserver::Start() {
    questsController = InGameContext::Find<QuestsController>();
    if (QuestsController* controller = questsController.Get()) {
        chainsChanged = controller->OnQuestChainsChanged.Subscribe([this] { UpdateAllowed(); });
        activeChanged = controller->OnActiveQuestChanged.Subscribe([this] { UpdateAllowed(); });
    }
    UpdateAllowed();
}

void MainPatternQuestObserver::UpdateAllowed() {
    ThingsPattern* site = pattern.Get();
    if (!site) return;
    QuestsController* controller = questsController.Get();
    BaseQuest* active = controller ? controller->ActiveQuest() : nullptr;
    // With no active quest, as before the first one and after the last, the site gets nullopt,
    // which differs from the empty set passed when no delivery quest is found.
    if (!controller || controller->QuestChains().empty() || !active) {
        site->SetAllowToGrabThings(std::nullopt);
        return;
    }
    ThingsPattern::ThingSet allowed;
    const QuestsGroup* group = nullptr;
    for (const auto& chain : controller->QuestChains())
        for (const auto& quest : chain->Quests) {
            if (quest.get() == active) group = quest->QuestsGroup().get();
            // The group stays null until the active quest is met, so earlier groups never stop the
            // walk. For groups A, B, B, C with the first B active, A and both Bs count and C ends
            // it.
            if (group && quest->QuestsGroup().get() != group) {
                site->SetAllowToGrabThings(std::move(allowed));
                return;
            }
            if (quest->ThingConfig() && dynamic_cast<PutResourcesOnMainBuildingQuest*>(quest.get()))
                allowed.insert(quest->ThingConfig());
        }
    site->SetAllowToGrabThings(std::move(allowed));
}
