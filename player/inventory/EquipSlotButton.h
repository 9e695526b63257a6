/*
 * Declares a slot view that holds no item, only the kind and index that point into the player's
 * equipment table. UpdateInfo and Unequip both resolve that pair on each call, so the pair has to
 * match the slot layout of the player's equipment config.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"
#include "player/inventory/InventoryItemType.h"

#include <cstdint>
#include <vector>

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

// One equipment slot of the inventory screen: the worn item's icon and main characteristic, or the kind's
// placeholder; tapping a worn item takes it off.
class EquipSlotButton : public platform::Component {
public:
    // Pairs an item kind with the picture shown while a slot of that kind is empty.
    struct DefaultSlotSprite {
        InventoryItemType ItemType = InventoryItemType::Weapon;
        platform::Sprite* Sprite = nullptr;

        template <class V>
        void Fields(V& v) {
            v("ItemType", ItemType);
            v("Sprite", Sprite);
        }
    };

    InventoryItemType itemType = InventoryItemType::Weapon;
    // Index within the kind's own slots, from 0; with two slots of a kind, 0 and 1 are valid.
    int8_t inventorySlot = 0;
    platform::Ref<platform::Image> spriteImage;
    std::vector<DefaultSlotSprite> defaultSprites;
    platform::Ref<platform::Image> equipedImage;
    platform::Ref<platform::Text> equipedText;
    platform::Ref<platform::Button> selfButton;
    // Text colour when the item's first characteristic is Damage; healthColor is the one for
    // Armor.
    platform::Color damageColor = platform::Color::White();
    platform::Color healthColor = platform::Color::White();

    template <class V>
    void Fields(V& v) {
        v("itemType", itemType);
        v("inventorySlot", inventorySlot);
        v("spriteImage", spriteImage);
        v("defaultSprites", defaultSprites);
        v("equipedImage", equipedImage);
        v("equipedText", equipedText);
        v("selfButton", selfButton);
        v("damageColor", damageColor);
        v("healthColor", healthColor);
    }

    void Awake() override;
    void UpdateInfo();
    void SetDefaultItems();
    void Unequip();

private:
    platform::Subscription clicked;
};
