#include "quests/MainPatternQuestObserver.h"

#include "economy/constructions/ThingsPattern.h"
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

// The controller may be created after the observer: it is found once every object of the scene exists.
void MainPatternQuestObserver::Start() {
    questsController = platform::Scene::FindObjectOfType<QuestsController>(true);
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
    if (!controller || controller->QuestChains().empty() || !active) {
        site->SetAllowToGrabThings(std::nullopt);
        return;
    }
    ThingsPattern::ThingSet allowed;
    const QuestsGroup* group = nullptr;
    for (const auto& chain : controller->QuestChains())
        for (const auto& quest : chain->Quests) {
            if (quest.get() == active) group = quest->QuestsGroup().get();
            if (group && quest->QuestsGroup().get() != group) {
                site->SetAllowToGrabThings(std::move(allowed));
                return;
            }
            if (quest->ThingConfig() && dynamic_cast<PutResourcesOnMainBuildingQuest*>(quest.get()))
                allowed.insert(quest->ThingConfig());
        }
    site->SetAllowToGrabThings(std::move(allowed));
}
