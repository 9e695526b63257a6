/*
 * Declares the upgrade button's widgets, looks and feedback as loadable fields, and keeps the
 * shown item and the click subscription as private run-time state. Awake connects the click,
 * Activate chooses the item and draws it, and DoUpgrade works on that item.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"
#include "player/inventory/InventoryItem.h"
#include "player/inventory/ItemStatLook.h"
#include "ui/haptics/VibrationEventConfig.h"
#include "ui/sound/SoundEventConfig.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

// One worn item on the blacksmith's upgrade tab: its level, main characteristic, what the next level adds and its
// price; at the last level a mark instead, and the button does nothing.
class UpgradeInventoryItemButton : public platform::Component {
public:
    // The widget references down to blockButton are optional: the code tests each one before using
    // it.
    platform::Ref<platform::Text> itemNameText;
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Text> plusText;
    // Hidden at the last level, as is plusText.
    platform::Ref<platform::Text> priceText;
    // Filled through statLook together with characteristicsSprite, for the item's current level.
    platform::Ref<platform::Text> characteristicsValueText;
    platform::Ref<platform::Image> characteristicsSprite;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Image> upgradeButtonImage;
    // Active only while the shown item is at its last level.
    platform::Ref<platform::GameObject> maxLevelObject;
    // Its click runs DoUpgrade; it is not interactable at the last level.
    platform::Ref<platform::Button> blockButton;
    ItemStatLook statLook;
    // Exactly one of these three sprites is put on upgradeButtonImage by each Activate with a
    // valid item: last level is tested first, then lack of money, else the default.
    platform::Sprite* defaultButtonSprite = nullptr;
    platform::Sprite* noMoneyButtonSprite = nullptr;
    platform::Sprite* maxLevelButtonSprite = nullptr;
    platform::Color defaultPriceColor = platform::Color::White();
    // Opaque red, used while the item cannot be afforded; Activate restores defaultPriceColor
    // first.
    platform::Color noMoneyPriceColor{1, 0, 0, 1};
    // Played with completeVibroConfig when an upgrade goes ahead; badSource is played when the
    // money is short.
    SoundEventConfig* completeSource = nullptr;
    SoundEventConfig* badSource = nullptr;
    VibrationEventConfig* completeVibroConfig = nullptr;

    // A new loadable field must be listed here as well; lastItem and clicked are left out because
    // they are set while running.
    template <class V>
    void Fields(V& v) {
        v("itemNameText", itemNameText);
        v("levelText", levelText);
        v("plusText", plusText);
        v("priceText", priceText);
        v("characteristicsValueText", characteristicsValueText);
        v("characteristicsSprite", characteristicsSprite);
        v("icon", icon);
        v("upgradeButtonImage", upgradeButtonImage);
        v("maxLevelObject", maxLevelObject);
        v("blockButton", blockButton);
        v("statLook", statLook);
        v("defaultButtonSprite", defaultButtonSprite);
        v("noMoneyButtonSprite", noMoneyButtonSprite);
        v("maxLevelButtonSprite", maxLevelButtonSprite);
        v("defaultPriceColor", defaultPriceColor);
        v("noMoneyPriceColor", noMoneyPriceColor);
        v("completeSource", completeSource);
        v("badSource", badSource);
        v("completeVibroConfig", completeVibroConfig);
    }

    void Awake() override;
    // Must be called with an item before DoUpgrade can have an effect.
    void Activate(const InventoryItemPtr& item);
    // Only hides the object; Item() still returns the last item afterwards.
    void Deactivate();
    void DoUpgrade();
    const InventoryItemPtr& Item() const { return lastItem; }
    // The first characteristic's gain from the item's level to the next.
    static float GetCharacteristicsDifference(const InventoryItem& item);

private:
    // Replaced by each Activate, and null until the first one.
    InventoryItemPtr lastItem;
    platform::Subscription clicked;
};
