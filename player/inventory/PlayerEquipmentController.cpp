/*
 * Connects the player's equipment component to the stored inventory. Start initialises the
 * equipment from the owned items, then subscribes so that equipping and upgrading save the
 * inventory and newly added items are offered to the equipment. OfPlayer gives other code the same
 * equipment component.
 */
#include "player/inventory/PlayerEquipmentController.h"

#include "frame/Game.h"
#include "frame/states/InGameContext.h"
#include "platform/core/Registration.h"
#include "player/InventoryDataController.h"
#include "player/inventory/CharacterEquipmentController.h"
#include "player/units/UserUnit.h"

BLOCKYARD_REGISTER(PlayerEquipmentController);

namespace {

void SaveInventory() {
    if (::InventoryDataController* inventory = Game::InventoryDataController()) inventory->Save();
}

}  // namespace

CharacterEquipmentController* PlayerEquipmentController::OfPlayer() {
    // Looked up on each call rather than cached, so the result follows the current player.
    UserUnit* player = InGameContext::Find<UserUnit>();
    return player ? player->GetComponent<CharacterEquipmentController>() : nullptr;
}

void PlayerEquipmentController::Awake() {
    characterEquipment = GetComponent<CharacterEquipmentController>();
}

void PlayerEquipmentController::Start() {
    ::InventoryDataController* inventory = Game::InventoryDataController();
    if (!characterEquipment || !inventory) return;
    // Runs before the subscriptions, so events raised during initialisation do not each cause a
    // save; SaveNextFrame writes the result once.
    characterEquipment->Initialize(inventory->AllPlayerItems);
    equipped = characterEquipment->OnItemEquiped.Subscribe(&SaveInventory);
    upgraded = characterEquipment->OnItemUpgraded.Subscribe(&SaveInventory);
    itemAdded = inventory->OnItemAdded.Subscribe([this](const InventoryItemPtr& item) {
        // The reference is tested again because the component may be gone by the time an item
        // arrives.
        if (characterEquipment) characterEquipment->EquipItemInSlot(item, 0, true, true);
    });
    StartRoutine(SaveNextFrame());
}

platform::Routine PlayerEquipmentController::SaveNextFrame() {
    co_await platform::NextFrame{};
    SaveInventory();
}

// The item handler captures this, so it must be disconnected before the component goes away.
void PlayerEquipmentController::OnDestroy() {
    itemAdded.Reset();
    equipped.Reset();
    upgraded.Reset();
}
