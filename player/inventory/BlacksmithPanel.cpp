/*
 * Runs the blacksmith's shop with a buy tab and an upgrade tab. Show finds the player's equipment,
 * RebuildVisual turns it and the sales config into cards and counts, and SetPanel picks the tab
 * and lets RebuildButtons show just its cards. Later equip and upgrade events come in through
 * ProceedItem, which rebuilds the cards and may change tab. The card lists grow and are reused, so
 * the counts, not the list sizes, tell how many cards are in use.
 */
#include "player/inventory/BlacksmithPanel.h"

#include "frame/Game.h"
#include "frame/GameConfig.h"
#include "frame/PlayerData.h"
#include "frame/levels/LevelsController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "player/BlacksmithSellsConfig.h"
#include "player/inventory/BuyInventoryItemButton.h"
#include "player/inventory/CharacterEquipmentController.h"
#include "player/inventory/InventoryItemConfigBase.h"
#include "player/inventory/PlayerEquipmentController.h"
#include "player/inventory/UpgradeInventoryItemButton.h"
#include "ui/panels/GameUIController.h"
#include "ui/panels/money/MoneyInfoBlock.h"
#include "ui/sound/SoundEventReceiver.h"

BLOCKYARD_REGISTER(BlacksmithPanel);

std::vector<InventoryItemConfigBase*> BlacksmithPanel::GetMerchantSalesItems(
    const std::map<InventoryItemType, std::vector<InventoryItemPtr>>& equipment, const BlacksmithSellsConfig& sales,
    int shownLevel) {
    std::map<InventoryItemType, int> ownedTiers;
    for (const auto& [kind, slots] : equipment) {
        // Stays -1 for a kind with nothing tiered in its slots; with several tiered items, the
        // last one counts.
        int tier = -1;
        for (const InventoryItemPtr& item : slots)
            if (item && item->Config && item->Config->Tier >= 0) tier = item->Config->Tier;
        ownedTiers[kind] = tier;
    }
    std::vector<InventoryItemConfigBase*> offers;
    for (const auto& entry : sales.BlacksmithSales()) {
        // Relies on the entries being sorted by rising FromLevel: the first one too high ends the
        // search.
        if (entry.FromLevel > shownLevel) break;
        for (InventoryItemConfigBase* item : entry.SelledItems) {
            if (!item) continue;
            auto owned = ownedTiers.find(item->ItemType);
            // An offer must beat what is owned: with tier 2 in the slots, tiers 0 to 2 are skipped
            // and 3 passes.
            if (owned != ownedTiers.end() && owned->second >= item->Tier) continue;
            bool placed = false;
            for (InventoryItemConfigBase*& offer : offers) {
                if (offer->ItemType != item->ItemType) continue;
                placed = true;
                // One offer per item type, the highest tier: with 1 and 3 on sale, 3 takes the
                // place of 1 and keeps its position in the list.
                if (offer->Tier < item->Tier) offer = item;
            }
            if (!placed) offers.push_back(item);
        }
    }
    return offers;
}

void BlacksmithPanel::Awake() {
    CanvasGroupPanel::Awake();
    if (exitButton) exitClicked = exitButton->onClick.Subscribe([this] { Hide(); });
    if (upgradeTabButton) upgradeTabClicked = upgradeTabButton->onClick.Subscribe([this] { SetPanel(true); });
    if (buyTabButton) buyTabClicked = buyTabButton->onClick.Subscribe([this] { SetPanel(false); });
}

void BlacksmithPanel::Activate() {
    CanvasGroupPanel::Activate();
    if (!isInitialized) Initialize();
}

void BlacksmithPanel::Initialize() {
    // Set before the lookups, so they run once, at the first activation.
    isInitialized = true;
    if (::GameConfig* config = Game::GameConfig()) blacksmithSellsConfig = config->BlacksmithSellsConfig;
    if (GameUIController* ui = GameUIController::Instance()) moneyBlock = ui->MoneyBlock();
}

// The player may start after the interface: his equipment is found when the panel first needs it.
void BlacksmithPanel::FollowEquipment() {
    // Once found, the equipment is not subscribed to again; if it was not found, the next Show
    // tries again.
    if (characterEquipmentController) return;
    characterEquipmentController = PlayerEquipmentController::OfPlayer();
    if (!characterEquipmentController) return;
    equipped = characterEquipmentController->OnItemEquiped.Subscribe([this] { ProceedItem(); });
    upgraded = characterEquipmentController->OnItemUpgraded.Subscribe([this] { ProceedItem(); });
}

void BlacksmithPanel::Show() {
    CanvasGroupPanel::Show();
    FollowEquipment();
    // Needs the equipment from the call before, and sets the counts that the next line reads.
    RebuildVisual();
    SetPanel(activeBuyItemsCount <= 0 && activeUpgradesCount > 0, true);
    if (moneyBlock) moneyBlock->Show();
    if (SoundEventReceiver* sound = Game::UiSoundEventReceiver()) sound->Play(openingConfig);
}

void BlacksmithPanel::RebuildVisual() {
    activeBuyItemsCount = 0;
    for (auto& card : buyButtons)
        if (card) card->Deactivate();
    std::vector<InventoryItemConfigBase*> offers;
    LevelsController* levels = Game::LevelsController();
    PlayerData* player = Game::PlayerData();
    // Turned into a level number from 1: a visual id of 4 gives 5, so entries with FromLevel up to
    // 5 are on offer. With no levels or player it is 1.
    const int shown = (levels && player ? levels->GetVisualLevelId(player->CurrentLevelIndex()) : 0) + 1;
    if (characterEquipmentController && blacksmithSellsConfig)
        offers = GetMerchantSalesItems(characterEquipmentController->Equipment, *blacksmithSellsConfig, shown);
    for (InventoryItemConfigBase* offer : offers) {
        // Cards are made only when the old ones run out: 3 cards and 5 offers make 2 more.
        if (size_t(activeBuyItemsCount) >= buyButtons.size()) {
            platform::GameObject* made = buyItemPrefab ? platform::Instantiate(buyItemPrefab, content.Get()) : nullptr;
            auto* card = made ? made->GetComponent<BuyInventoryItemButton>() : nullptr;
            if (!card) break;
            buyButtons.emplace_back(card);
        }
        buyButtons[size_t(activeBuyItemsCount)]->Activate(offer);
        ++activeBuyItemsCount;
    }
    // Upgradable items get a card even at their top level, but then stay out of
    // activeUpgradesCount: three items with one at the top give 3 and 2.
    activeUpgradesCount = allUpgradesCount = 0;
    if (characterEquipmentController)
        for (const auto& [kind, slots] : characterEquipmentController->Equipment)
            for (const InventoryItemPtr& item : slots) {
                if (!item || !item->Upgradable()) continue;
                if (size_t(allUpgradesCount) >= upgradesButtons.size()) {
                    platform::GameObject* made =
                        upgradePrefab ? platform::Instantiate(upgradePrefab, content.Get()) : nullptr;
                    auto* card = made ? made->GetComponent<UpgradeInventoryItemButton>() : nullptr;
                    if (!card) break;
                    upgradesButtons.emplace_back(card);
                }
                upgradesButtons[size_t(allUpgradesCount)]->Activate(item);
                ++allUpgradesCount;
                if (!item->MaxLevelReached()) ++activeUpgradesCount;
            }
    // Cards left over from an earlier, longer list.
    for (size_t i = size_t(allUpgradesCount); i < upgradesButtons.size(); ++i)
        if (upgradesButtons[i]) upgradesButtons[i]->Deactivate();
}

void BlacksmithPanel::RebuildButtons() {
    const int shown = upgradePanelActive ? allUpgradesCount : activeBuyItemsCount;
    for (size_t i = 0; i < buyButtons.size(); ++i)
        if (buyButtons[i]) buyButtons[i]->gameObject()->SetActive(!upgradePanelActive && int(i) < activeBuyItemsCount);
    for (size_t i = 0; i < upgradesButtons.size(); ++i)
        if (upgradesButtons[i])
            upgradesButtons[i]->gameObject()->SetActive(upgradePanelActive && int(i) < allUpgradesCount);
    // On the upgrade tab the count includes items at their top level, so the notice stays hidden
    // while such cards are shown.
    if (noItemsBlock) noItemsBlock->SetActive(shown <= 0);
}

void BlacksmithPanel::SetPanel(bool useUpgradePanel, bool /*forced*/) {
    // Stored first, because RebuildButtons reads it.
    upgradePanelActive = useUpgradePanel;
    RebuildButtons();
    if (outlineImage) outlineImage->SetColor(useUpgradePanel ? upgradeColor : buyColor);
    if (upgradePanelTransform)
        upgradePanelTransform->SetLocalScale(platform::Vector3(useUpgradePanel ? 1.0f : minScale));
    if (buyPanelTransform) buyPanelTransform->SetLocalScale(platform::Vector3(useUpgradePanel ? minScale : 1.0f));
}

void BlacksmithPanel::ProceedItem() {
    // Changes made while the panel is closed can be skipped, as Show rebuilds it.
    if (!gameObject()->activeSelf()) return;
    RebuildVisual();
    RebuildButtons();
    // Leaves the open tab when it has nothing left to do and the other has: buying the last offer
    // with two upgrades left opens the upgrade tab. With both empty, the tab stays.
    if (upgradePanelActive && activeUpgradesCount <= 0 && activeBuyItemsCount > 0)
        SetPanel(false);
    else if (!upgradePanelActive && activeBuyItemsCount <= 0 && activeUpgradesCount > 0)
        SetPanel(true);
}

void BlacksmithPanel::ShowInsufficientFunds() {
    // This panel closes even when there is no interface to show the other one.
    Hide();
    GameUIController* ui = GameUIController::Instance();
    if (BasePanel* funds = ui ? ui->InsufficientFundsPanel() : nullptr) funds->Show();
}
