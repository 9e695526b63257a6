/*
 * Shows one item's upgrade offer and carries out the purchase when clicked. Activate stores the
 * item and draws one of three states: affordable, too expensive or at the last level. DoUpgrade
 * acts on that stored item, checks its state again and hands the upgrade to the player's
 * equipment.
 */
#include "player/inventory/UpgradeInventoryItemButton.h"

#include "frame/Game.h"
#include "frame/kit/Tovik.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"
#include "player/inventory/BlacksmithPanel.h"
#include "player/inventory/CharacterEquipmentController.h"
#include "player/inventory/InventoryItemConfigBase.h"
#include "player/inventory/PlayerEquipmentController.h"
#include "ui/haptics/SmartVibroController.h"
#include "ui/sound/SoundEventReceiver.h"

#include <fmt/format.h>

#include <string>

BLOCKYARD_REGISTER(UpgradeInventoryItemButton);

// Subtracts the first value of the current level from that of the next: 5 now and 8 next give 3.
// With nothing defined for the next level the gain is 0; with nothing for the current one, the
// next value counts in full.
float UpgradeInventoryItemButton::GetCharacteristicsDifference(const InventoryItem& item) {
    const auto current = item.GetCharacteristics(item.Level);
    const auto next = item.GetCharacteristics(item.Level + 1);
    if (next.empty()) return 0;
    return next.front().Value - (current.empty() ? 0 : current.front().Value);
}

void UpgradeInventoryItemButton::Awake() {
    if (blockButton) clicked = blockButton->onClick.Subscribe([this] { DoUpgrade(); });
}

void UpgradeInventoryItemButton::Activate(const InventoryItemPtr& item) {
    // Stored before the null check, so activating with null also makes DoUpgrade do nothing.
    lastItem = item;
    gameObject()->SetActive(true);
    if (!item || !item->Config) return;
    if (itemNameText) itemNameText->SetText(item->Config->LocalizedText());
    if (icon) icon->sprite = platform::Resources::Load<platform::Sprite>(item->Config->VisualSprite);
    // Levels start at -1 for the base, so adding 2 makes the shown number start at 1; level 0
    // shows as 2.
    if (levelText) levelText->SetText(Tovik::getLocalizedString("LVL_CURRENT", std::to_string(item->Level + 2)));
    const bool max = item->MaxLevelReached();
    if (maxLevelObject) maxLevelObject->SetActive(max);
    if (priceText) {
        // The button is reused for different items, so visibility, colour and sprite are set in
        // both directions; otherwise a previous item's last-level or no-money look would remain.
        priceText->gameObject()->SetActive(!max);
        priceText->SetColor(defaultPriceColor);
    }
    if (plusText) plusText->gameObject()->SetActive(!max);
    if (blockButton) blockButton->SetInteractable(!max);
    if (upgradeButtonImage) upgradeButtonImage->sprite = max ? maxLevelButtonSprite : defaultButtonSprite;
    statLook.Apply(item->GetCharacteristics(item->Level), characteristicsSprite.Get(), characteristicsValueText.Get());
    // The last level has no next price or gain to show.
    if (max) return;
    if (priceText) priceText->SetText(std::to_string(item->GetUpgradePrice()));
    if (!item->AbleUpgrade()) {
        // Replaces the default sprite set above. The button stays interactable, so a click still
        // reaches DoUpgrade and gets the insufficient-funds response.
        if (upgradeButtonImage) upgradeButtonImage->sprite = noMoneyButtonSprite;
        if (priceText) priceText->SetColor(noMoneyPriceColor);
    }
    if (plusText) plusText->SetText(fmt::format("+{0}", ItemStatLook::ValueText(GetCharacteristicsDifference(*item))));
}

void UpgradeInventoryItemButton::Deactivate() {
    gameObject()->SetActive(false);
}

void UpgradeInventoryItemButton::DoUpgrade() {
    // Also covers a click before the first Activate, when no item is stored.
    if (!lastItem || lastItem->MaxLevelReached()) return;
    // Asked again at the click, since what the player can afford may have changed since the button
    // was drawn.
    if (!lastItem->AbleUpgrade()) {
        if (SoundEventReceiver* sound = Game::UiSoundEventReceiver()) sound->Play(badSource);
        // The panel is found among the parents, so without a BlacksmithPanel above it the button
        // gives only the sound.
        if (auto* panel = GetComponentInParent<BlacksmithPanel>()) panel->ShowInsufficientFunds();
        return;
    }
    if (SoundEventReceiver* sound = Game::UiSoundEventReceiver()) sound->Play(completeSource);
    if (SmartVibroController* vibro = Game::SmartVibroController()) vibro->Play(completeVibroConfig);
    // The button is not redrawn here; its texts change when Activate runs again.
    if (CharacterEquipmentController* equipment = PlayerEquipmentController::OfPlayer())
        equipment->UpgradeItem(lastItem);
}
