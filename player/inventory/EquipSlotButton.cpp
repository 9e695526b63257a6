/*
 * Draws one slot of the player's equipment and takes its item off when tapped. UpdateInfo looks
 * the slot up by itemType and inventorySlot, and falls back to SetDefaultItems when there is no
 * equipment, no such slot or no item in it. Unequip repeats the lookup at tap time instead of
 * remembering the item drawn. It changes the equipment but does not redraw the slot itself.
 */
#include "player/inventory/EquipSlotButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"
#include "player/inventory/CharacterEquipmentController.h"
#include "player/inventory/InventoryItemConfigBase.h"
#include "player/inventory/ItemStatLook.h"
#include "player/inventory/PlayerEquipmentController.h"

BLOCKYARD_REGISTER(EquipSlotButton);

void EquipSlotButton::Awake() {
    if (selfButton) clicked = selfButton->onClick.Subscribe([this] { Unequip(); });
}

void EquipSlotButton::UpdateInfo() {
    CharacterEquipmentController* equipment = PlayerEquipmentController::OfPlayer();
    // The empty iterator only fills the other branch of the conditional; the null test below comes
    // first, so it is never compared.
    auto kind = equipment ? equipment->Equipment.find(itemType) : decltype(equipment->Equipment)::iterator{};
    if (!equipment || kind == equipment->Equipment.end()) {
        SetDefaultItems();
        return;
    }
    if (inventorySlot < 0 || inventorySlot >= int(kind->second.size())) {
        platform::Log::Error("Slot id bigger than max items count {0} {1}", inventorySlot, ToString(itemType));
        SetDefaultItems();
        return;
    }
    const InventoryItemPtr& item = kind->second[size_t(inventorySlot)];
    if (!item || !item->Config) {
        SetDefaultItems();
        return;
    }
    // The placeholder and the item icon exclude each other; SetDefaultItems does the reverse.
    if (spriteImage) spriteImage->gameObject()->SetActive(false);
    if (equipedImage) {
        equipedImage->gameObject()->SetActive(true);
        equipedImage->sprite = platform::Resources::Load<platform::Sprite>(item->Config->VisualSprite);
    }
    if (!equipedText) return;
    const auto characteristics = item->GetCharacteristics(item->Level);
    // Switched both ways, because SetDefaultItems or an item without characteristics may have
    // hidden the text before.
    equipedText->gameObject()->SetActive(!characteristics.empty());
    if (characteristics.empty()) return;
    equipedText->SetText(ItemStatLook::ValueText(characteristics.front().Value));
    // Only Damage and Armor set a colour; for other types the text keeps the colour it had.
    if (characteristics.front().Type == ItemCharacteristicsType::Damage) equipedText->SetColor(damageColor);
    if (characteristics.front().Type == ItemCharacteristicsType::Armor) equipedText->SetColor(healthColor);
}

void EquipSlotButton::SetDefaultItems() {
    if (equipedImage) equipedImage->gameObject()->SetActive(false);
    if (equipedText) equipedText->gameObject()->SetActive(false);
    // The first entry for the kind is used.
    for (const DefaultSlotSprite& entry : defaultSprites)
        if (entry.ItemType == itemType) {
            if (spriteImage) {
                spriteImage->sprite = entry.Sprite;
                spriteImage->gameObject()->SetActive(true);
            }
            return;
        }
}

void EquipSlotButton::Unequip() {
    CharacterEquipmentController* equipment = PlayerEquipmentController::OfPlayer();
    if (!equipment) return;
    auto kind = equipment->Equipment.find(itemType);
    if (kind == equipment->Equipment.end() || inventorySlot < 0 || inventorySlot >= int(kind->second.size())) return;
    // This must be a shared pointer of its own, not a reference into the slot: UnequipItem takes a
    // reference, and SetItemSlot empties the slot before it writes to the item.
    if (InventoryItemPtr item = kind->second[size_t(inventorySlot)]) equipment->UnequipItem(item);
}
