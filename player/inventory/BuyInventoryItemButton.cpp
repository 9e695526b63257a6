/*
 * Fills one offer card from an item config and handles the tap on it. Awake ties the button to
 * DoBuy, Activate stores the config that a later tap buys and draws it, and DoBuy checks the money
 * again before it hands the config to the inventory controller. The price colour is set only in
 * Activate, so it reflects the balance at that moment.
 */
#include "player/inventory/BuyInventoryItemButton.h"

#include "frame/Game.h"
#include "frame/money/PlayerMoneyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"
#include "player/InventoryDataController.h"
#include "player/inventory/BlacksmithPanel.h"
#include "player/inventory/InventoryItemConfigBase.h"
#include "ui/haptics/SmartVibroController.h"
#include "ui/sound/SoundEventReceiver.h"

#include <string>

BLOCKYARD_REGISTER(BuyInventoryItemButton);

void BuyInventoryItemButton::Awake() {
    if (blockButton) clicked = blockButton->onClick.Subscribe([this] { DoBuy(); });
}

void BuyInventoryItemButton::Activate(InventoryItemConfigBase* item) {
    lastItem = item;
    gameObject()->SetActive(true);
    if (!item) return;
    if (itemNameText) itemNameText->SetText(item->LocalizedText());
    if (icon) icon->sprite = platform::Resources::Load<platform::Sprite>(item->VisualSprite);
    // The normal look goes back first, since an earlier Activate may have left the no-money sprite
    // and colour on this card.
    if (upgradeButtonImage) upgradeButtonImage->sprite = defaultButtonSprite;
    if (priceText) {
        priceText->SetColor(defaultPriceColor);
        priceText->SetText(std::to_string(item->Price));
    }
    statLook.Apply(item->BaseCharacteristics.Characteristics, characteristicsSprite.Get(),
                   characteristicsValueText.Get());
    PlayerMoneyController* money = Game::PlayerMoneyController();
    // Strictly less: at a price of 100, a balance of 100 keeps the normal look and 99 switches it.
    if (money && money->MoneyCount() < item->Price) {
        if (upgradeButtonImage) upgradeButtonImage->sprite = noMoneyButtonSprite;
        if (priceText) priceText->SetColor(noMoneyPriceColor);
    }
}

void BuyInventoryItemButton::Deactivate() {
    gameObject()->SetActive(false);
}

void BuyInventoryItemButton::DoBuy() {
    PlayerMoneyController* money = Game::PlayerMoneyController();
    ::InventoryDataController* inventory = Game::InventoryDataController();
    if (!lastItem || !money || !inventory) return;
    // Read afresh, because the balance may have changed since the card was drawn.
    if (money->MoneyCount() < lastItem->Price) {
        if (SoundEventReceiver* sound = Game::UiSoundEventReceiver()) sound->Play(badSource);
        if (auto* panel = GetComponentInParent<BlacksmithPanel>()) panel->ShowInsufficientFunds();
        return;
    }
    if (SoundEventReceiver* sound = Game::UiSoundEventReceiver()) sound->Play(completeSource);
    if (SmartVibroController* vibro = Game::SmartVibroController()) vibro->Play(completeVibroConfig);
    inventory->BuyItem(lastItem);
}
