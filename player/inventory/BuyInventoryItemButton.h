/*
 * Declares a card whose references and looks are exposed through Fields and whose run-time state
 * is just the last config shown and the click subscription. Awake has to run before taps do
 * anything; after that Activate may be called repeatedly, each call replacing what DoBuy will buy.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"
#include "player/inventory/ItemStatLook.h"
#include "ui/haptics/VibrationEventConfig.h"
#include "ui/sound/SoundEventConfig.h"

class InventoryItemConfigBase;
namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

// One offer of the blacksmith's buy tab: the item's name, icon, main characteristic and price, red when the money
// does not reach it; its button buys, or opens the insufficient-funds panel.
class BuyInventoryItemButton : public platform::Component {
public:
    platform::Ref<platform::Text> itemNameText;
    platform::Ref<platform::Text> priceText;
    platform::Ref<platform::Text> characteristicsValueText;
    platform::Ref<platform::Image> characteristicsSprite;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Image> upgradeButtonImage;
    // When null, Awake subscribes to nothing and the card only displays.
    platform::Ref<platform::Button> blockButton;
    ItemStatLook statLook;
    platform::Sprite* defaultButtonSprite = nullptr;
    platform::Sprite* noMoneyButtonSprite = nullptr;
    platform::Color defaultPriceColor = platform::Color::White();
    platform::Color noMoneyPriceColor{1, 0, 0, 1};
    // Played when the money suffices, just before the purchase call; badSource is played instead
    // when it does not.
    SoundEventConfig* completeSource = nullptr;
    SoundEventConfig* badSource = nullptr;
    VibrationEventConfig* completeVibroConfig = nullptr;

    // Visits the public data members by name; lastItem and clicked stay out because Activate and
    // Awake set them at run time.
    template <class V>
    void Fields(V& v) {
        v("itemNameText", itemNameText);
        v("priceText", priceText);
        v("characteristicsValueText", characteristicsValueText);
        v("characteristicsSprite", characteristicsSprite);
        v("icon", icon);
        v("upgradeButtonImage", upgradeButtonImage);
        v("blockButton", blockButton);
        v("statLook", statLook);
        v("defaultButtonSprite", defaultButtonSprite);
        v("noMoneyButtonSprite", noMoneyButtonSprite);
        v("defaultPriceColor", defaultPriceColor);
        v("noMoneyPriceColor", noMoneyPriceColor);
        v("completeSource", completeSource);
        v("badSource", badSource);
        v("completeVibroConfig", completeVibroConfig);
    }

    void Awake() override;
    void Activate(InventoryItemConfigBase* item);
    void Deactivate();
    void DoBuy();
    InventoryItemConfigBase* Item() const { return lastItem; }

private:
    // Replaced by every Activate, null included, and kept through Deactivate. DoBuy returns at
    // once while it is null.
    InventoryItemConfigBase* lastItem = nullptr;
    platform::Subscription clicked;
};
