#pragma once
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "player/inventory/InventoryItem.h"
#include "player/inventory/InventoryItemType.h"
#include "ui/panels/base/CanvasGroupPanel.h"
#include "ui/sound/SoundEventConfig.h"

#include <map>
#include <vector>

class BlacksmithSellsConfig;
class BuyInventoryItemButton;
class CharacterEquipmentController;
class InventoryItemConfigBase;
class MoneyInfoBlock;
class UpgradeInventoryItemButton;
namespace platform {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace platform

// The blacksmith's screen, open while the player is near him: a buy tab with, per item kind, the best item sold at
// the player's level that beats what he wears, and an upgrade tab with a card per worn item that has levels.
class BlacksmithPanel : public CanvasGroupPanel {
public:
    platform::Template* buyItemPrefab = nullptr;
    platform::Template* upgradePrefab = nullptr;
    platform::Ref<platform::Transform> content;
    platform::Ref<platform::GameObject> noItemsBlock;
    platform::Ref<platform::Transform> upgradePanelTransform;
    platform::Ref<platform::Transform> buyPanelTransform;
    platform::Ref<platform::Button> upgradeTabButton;
    platform::Ref<platform::Button> buyTabButton;
    platform::Ref<platform::Button> exitButton;
    platform::Ref<platform::Image> outlineImage;
    platform::Color upgradeColor = platform::Color::White();
    platform::Color buyColor = platform::Color::White();
    float minScale = 0.85f;
    SoundEventConfig* openingConfig = nullptr;

    template <class V>
    void Fields(V& v) {
        CanvasGroupPanel::Fields(v);
        v("buyItemPrefab", buyItemPrefab);
        v("upgradePrefab", upgradePrefab);
        v("content", content);
        v("noItemsBlock", noItemsBlock);
        v("upgradePanelTransform", upgradePanelTransform);
        v("buyPanelTransform", buyPanelTransform);
        v("upgradeTabButton", upgradeTabButton);
        v("buyTabButton", buyTabButton);
        v("exitButton", exitButton);
        v("outlineImage", outlineImage);
        v("upgradeColor", upgradeColor);
        v("buyColor", buyColor);
        v("minScale", minScale);
        v("openingConfig", openingConfig);
    }

    void Awake() override;
    void Activate() override;
    void Show() override;

    // The offers: per kind, the best item sold up to the shown level whose tier beats the worn one, in the order
    // the kinds first got one.
    static std::vector<InventoryItemConfigBase*> GetMerchantSalesItems(
        const std::map<InventoryItemType, std::vector<InventoryItemPtr>>& equipment, const BlacksmithSellsConfig& sales,
        int shownLevel);

    void SetPanel(bool useUpgradePanel) { SetPanel(useUpgradePanel, false); }
    void SetPanel(bool useUpgradePanel, bool forced);
    void RebuildVisual();
    void RebuildButtons();
    // After every equip and upgrade of the player: the cards again, and the other tab when this one is empty.
    void ProceedItem();
    void ShowInsufficientFunds();

    int ActiveBuyItemsCount() const { return activeBuyItemsCount; }
    int ActiveUpgradesCount() const { return activeUpgradesCount; }
    int AllUpgradesCount() const { return allUpgradesCount; }
    bool UpgradePanelActive() const { return upgradePanelActive; }
    const std::vector<platform::Ref<BuyInventoryItemButton>>& BuyButtons() const { return buyButtons; }
    const std::vector<platform::Ref<UpgradeInventoryItemButton>>& UpgradeButtons() const { return upgradesButtons; }

private:
    void Initialize();
    void FollowEquipment();

    bool isInitialized = false;
    bool upgradePanelActive = false;
    int activeBuyItemsCount = 0;
    int activeUpgradesCount = 0;
    int allUpgradesCount = 0;
    platform::Ref<MoneyInfoBlock> moneyBlock;
    BlacksmithSellsConfig* blacksmithSellsConfig = nullptr;
    platform::Ref<CharacterEquipmentController> characterEquipmentController;
    std::vector<platform::Ref<BuyInventoryItemButton>> buyButtons;
    std::vector<platform::Ref<UpgradeInventoryItemButton>> upgradesButtons;
    platform::Subscription equipped, upgraded, exitClicked, upgradeTabClicked, buyTabClicked;
};
