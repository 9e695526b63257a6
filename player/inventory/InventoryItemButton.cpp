/*
 * Draws one grid cell and wears its item when tapped. Activate and SetEmpty are the two states of
 * a cell, and each undoes what the other hid or disabled, so a cell can switch between them
 * freely. The look follows the first characteristic at the item's current level. Equip passes the
 * stored item to the player's equipment and leaves the redrawing to others.
 */
#include "player/inventory/InventoryItemButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"
#include "player/inventory/CharacterEquipmentController.h"
#include "player/inventory/InventoryItemConfigBase.h"
#include "player/inventory/ItemStatLook.h"
#include "player/inventory/PlayerEquipmentController.h"

BLOCKYARD_REGISTER(InventoryItemButton);

void InventoryItemButton::Awake() {
    if (selfButton) clicked = selfButton->onClick.Subscribe([this] { Equip(); });
}

int InventoryItemButton::Order() const {
    // An empty cell, or an item without a config, counts as tier 0.
    return selfItem && selfItem->Config ? selfItem->Config->Tier : 0;
}

void InventoryItemButton::Activate(const InventoryItemPtr& newItem) {
    // SetEmpty turns the button off, so it has to be turned on again here.
    if (selfButton) selfButton->SetInteractable(true);
    selfItem = newItem;
    if (!newItem || !newItem->Config) return;
    if (itemImage) {
        itemImage->gameObject()->SetActive(true);
        itemImage->sprite = platform::Resources::Load<platform::Sprite>(newItem->Config->VisualSprite);
    }
    const auto characteristics = newItem->GetCharacteristics(newItem->Level);
    // An item without characteristics shows its icon on a plain cell.
    if (characteristics.empty()) {
        if (backImage) backImage->sprite = emptySprite;
        if (iconImage) iconImage->gameObject()->SetActive(false);
        if (statsText) statsText->gameObject()->SetActive(false);
        return;
    }
    if (iconImage) iconImage->gameObject()->SetActive(true);
    if (statsText) {
        statsText->gameObject()->SetActive(true);
        statsText->SetText(ItemStatLook::ValueText(characteristics.front().Value));
    }
    const ItemCharacteristicsType type = characteristics.front().Type;
    // Other types show their value but keep the cell's present background, icon and colours.
    if (type != ItemCharacteristicsType::Damage && type != ItemCharacteristicsType::Armor) return;
    const bool damage = type == ItemCharacteristicsType::Damage;
    if (backImage) backImage->sprite = damage ? damageSprite : healthSprite;
    if (iconImage) {
        iconImage->sprite = damage ? damageIcon : healthIcon;
        iconImage->SetColor(damage ? damageColor : healthColor);
    }
    if (statsText) statsText->SetColor(damage ? damageColor : healthColor);
}

void InventoryItemButton::SetEmpty() {
    // Drops the cell's share of the item, so Equip does nothing and Order gives 0.
    selfItem = nullptr;
    if (backImage) backImage->sprite = emptySprite;
    if (itemImage) itemImage->gameObject()->SetActive(false);
    if (statsText) statsText->gameObject()->SetActive(false);
    if (iconImage) iconImage->gameObject()->SetActive(false);
    if (selfButton) selfButton->SetInteractable(false);
}

// Hides the whole cell but keeps selfItem, whereas SetEmpty leaves a visible blank cell.
void InventoryItemButton::Deactivate() {
    gameObject()->SetActive(false);
}

void InventoryItemButton::Equip() {
    if (!selfItem) return;
    // Slot 0 is the fallback when every slot holds a higher tier: tapping a tier 1 item against
    // worn tiers 3 and 2 replaces the one in slot 0.
    if (CharacterEquipmentController* equipment = PlayerEquipmentController::OfPlayer())
        equipment->EquipItemInSlot(selfItem, 0, true, false);
}
