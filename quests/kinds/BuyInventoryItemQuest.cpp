/*
 * Waits for the player to gain one particular inventory item or to be wearing one that is good
 * enough. The constructor takes the item from the config's active info, and the description and
 * both checks depend on it. While listening, each added item either matches and completes the
 * quest or leads to a look at the worn equipment. The blacksmith stand is looked up in the scene
 * on each request, for the target and for the skip test.
 */
#include "quests/kinds/BuyInventoryItemQuest.h"

#include "frame/Game.h"
#include "frame/kit/Tovik.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "player/InventoryDataController.h"
#include "player/inventory/CharacterEquipmentController.h"
#include "player/inventory/InventoryItemConfigBase.h"
#include "player/inventory/PlayerEquipmentController.h"
#include "quests/configs/BuyInventoryItemQuestConfig.h"
#include "world/buildings/BlacksmithStand.h"

namespace {

BlacksmithStand* Blacksmith() {
    return platform::Scene::FindObjectOfType<BlacksmithStand>(true);
}

}  // namespace

BuyInventoryItemQuest::BuyInventoryItemQuest(BuyInventoryItemQuestConfig* config,
                                             const QuestGenerationData& generationData)
    : MerchantQuest(config, generationData), itemQuestConfig(config) {
    // Replaces the goal from the generation data: a single purchase is enough.
    SetQuestDestinationValue(1);
    const auto* info = config ? config->GetActiveInfo() : nullptr;
    targetItem = info ? info->TargetItem : nullptr;
}

std::string BuyInventoryItemQuest::GetDescription() const {
    return Tovik::getLocalizedString("BUY") + " " + GetSignedColor() + (targetItem ? targetItem->LocalizedText() : "");
}

std::string BuyInventoryItemQuest::GetQuestIcon() const {
    return itemQuestConfig ? itemQuestConfig->GetIcon() : std::string();
}

std::optional<CollectResourceQuestResult> BuyInventoryItemQuest::GetQuestTarget() {
    return TargetOf(Blacksmith());
}

bool BuyInventoryItemQuest::NeedSkipOnShow() const {
    BlacksmithStand* smith = Blacksmith();
    // A stand that exists but is inactive in the hierarchy counts as missing, so the quest is
    // passed over.
    return !smith || !smith->gameObject()->activeInHierarchy();
}

void BuyInventoryItemQuest::StartListen() {
    if (::InventoryDataController* inventory = Game::InventoryDataController())
        itemAdded = inventory->OnItemAdded.Subscribe([this](const InventoryItemPtr& item) {
            // Matching is by config pointer, so another item of the same kind and tier is no match
            // here and has to pass the equipment check instead.
            if (item && item->Config == targetItem)
                Complete();
            else
                TryFinishImmediatelly();
        });
}

void BuyInventoryItemQuest::StopListen() {
    itemAdded.Reset();
}

// Something of the item's kind and at least its tier worn in the kind's first slot.
void BuyInventoryItemQuest::TryFinishImmediatelly() {
    CharacterEquipmentController* equipment = PlayerEquipmentController::OfPlayer();
    if (!equipment || !targetItem) return;
    auto kind = equipment->Equipment.find(targetItem->ItemType);
    // Covers a kind with no entry, one with no slots and an empty first slot, before slot 0 is
    // read.
    if (kind == equipment->Equipment.end() || kind->second.empty() || !kind->second[0]) return;
    // For a target of tier 3, a worn tier 3 or 4 completes the quest and tier 2 does not.
    if (kind->second[0]->Config->Tier >= targetItem->Tier) Complete();
}
