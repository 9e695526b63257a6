#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"
#include "player/inventory/InventoryItem.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

// One cell of the inventory grid: an unworn item with its main characteristic, worn when tapped; or empty.
class InventoryItemButton : public platform::Component {
public:
    platform::Ref<platform::Button> selfButton;
    platform::Ref<platform::Image> backImage;
    platform::Ref<platform::Image> itemImage;
    platform::Ref<platform::Text> statsText;
    platform::Ref<platform::Image> iconImage;
    platform::Sprite* emptySprite = nullptr;
    platform::Sprite* damageSprite = nullptr;
    platform::Sprite* healthSprite = nullptr;
    platform::Sprite* damageIcon = nullptr;
    platform::Sprite* healthIcon = nullptr;
    platform::Color damageColor = platform::Color::White();
    platform::Color healthColor = platform::Color::White();

    template <class V>
    void Fields(V& v) {
        v("selfButton", selfButton);
        v("backImage", backImage);
        v("itemImage", itemImage);
        v("statsText", statsText);
        v("iconImage", iconImage);
        v("emptySprite", emptySprite);
        v("damageSprite", damageSprite);
        v("healthSprite", healthSprite);
        v("damageIcon", damageIcon);
        v("healthIcon", healthIcon);
        v("damageColor", damageColor);
        v("healthColor", healthColor);
    }

    void Awake() override;
    void Activate(const InventoryItemPtr& newItem);
    void SetEmpty();
    void Deactivate();
    // Wears the item: into the first empty slot of its kind, else over the lowest tier not above its own.
    void Equip();
    // The item's tier, the grid's order.
    int Order() const;
    const InventoryItemPtr& Item() const { return selfItem; }

private:
    InventoryItemPtr selfItem;
    platform::Subscription clicked;
};
