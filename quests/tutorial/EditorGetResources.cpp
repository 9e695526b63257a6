/*
 * Tops up the player's backpack for the active quest, choosing the thing from the building's cost,
 * the quest's own kind or a default kind, in that order. Every call to GetResources looks up the
 * level's objects again if they are still unset, so it does not depend on Start having found them.
 */
#include "quests/tutorial/EditorGetResources.h"

#include "economy/backpack/BackPackController.h"
#include "economy/things/ThingConfig.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "quests/QuestsChain.h"
#include "quests/QuestsController.h"
#include "quests/kinds/BaseQuest.h"
#include "quests/kinds/IBuildingQuest.h"
#include "world/buildings/Building.h"

BLOCKYARD_REGISTER(EditorGetResources);
BLOCKYARD_REGISTER_METHOD(EditorGetResources, GetQuestResources);
BLOCKYARD_REGISTER_METHOD(EditorGetResources, Deactivate);

void EditorGetResources::Start() {
    FindLevel();
}

// The level's quests and the player's backpack (the last one of the player's kind).
void EditorGetResources::FindLevel() {
    if (!questsController) questsController = InGameContext::Find<QuestsController>();
    if (backPackController) return;
    for (BackPackController* backpack : platform::Scene::FindObjectsOfType<BackPackController>())
        if (backpack->ThingContainerType() == ThingContainerType::UserUnit) backPackController = backpack;
}

void EditorGetResources::GetResources(bool needDeactivate) {
    FindLevel();
    PrepareDefaultThing();
    BackPackController* backpack = backPackController.Get();
    BaseQuest* quest = questsController ? questsController->ActiveQuest() : nullptr;
    const int missing = quest ? quest->QuestDestinationValue() - quest->QuestCurrentValue() : 0;
    if (backpack && missing > 0) {
        // A quest that creates a factory is served from the building's cost, even if it also names
        // a kind.
        auto* building = dynamic_cast<IBuildingQuest*>(quest);
        if (building && building->CreatesFactory() && building->Building()) {
            for (const auto& [kind, count] : building->Building()->RequiredForBuild())
                if (count > backpack->CountOfThings(kind)) {
                    backpack->AddDebugThing(kind, count - backpack->CountOfThings(kind));
                    // One kind is filled per call: the first that falls short. With 5 needed and 2
                    // held it adds 3, and the next call moves on to the next short kind.
                    break;
                }
        } else if (quest->ThingConfig()) {
            // What the backpack already holds counts towards the missing amount.
            backpack->AddDebugThing(quest->ThingConfig(), CorrectCount(quest->ThingConfig(), missing));
        } else if (quest->QuestDestinationValue() > 1 && defaultConfig) {
            backpack->AddDebugThing(defaultConfig, CorrectCount(defaultConfig, missing));
        }
    }
    // Runs even when nothing was added, for instance without an active quest.
    if (needDeactivate) Deactivate();
}

// Takes what is held off the wanted count: 8 wanted with 3 held gives 5. Without a backpack the
// count comes back unchanged.
int EditorGetResources::CorrectCount(ThingConfig* kind, int count) const {
    return backPackController ? count - backPackController->CountOfThings(kind) : count;
}

void EditorGetResources::Deactivate() {
    gameObject()->SetActive(false);
}

// The first kind a quest of the chains names, in chain order.
void EditorGetResources::PrepareDefaultThing() {
    // A kind set through the fields or found earlier is kept; without the quests controller the
    // search waits for a later call.
    if (defaultConfig || !questsController) return;
    for (const auto& chain : questsController->QuestChains())
        for (const auto& quest : chain->Quests)
            if (quest && quest->ThingConfig()) {
                defaultConfig = quest->ThingConfig();
                return;
            }
}
