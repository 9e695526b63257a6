#pragma once
#include "frame/flags/TokenBool.h"
#include "frame/states/GameState.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "ui/FlyingUIItemsController.h"
#include "ui/panels/ads/AdsItemPanel.h"
#include "ui/panels/base/BasePanel.h"
#include "ui/panels/base/UiContainer.h"
#include "ui/panels/money/MoneyInfoBlock.h"
#include "ui/widgets/HealthBarFactory.h"

#include <memory>

namespace platform {
class Animator;
}
class IHealthBarSource;
class UnitHealthBar;

// The root of a level's screen interface: holds its panels, closes them when the scene starts, follows the
// level's game state, shows the level-end panel when the level's finish is due, and says whether an advertisement offer
// may pop up now: one modal window at a time. Panels whose own types are not built yet are held by their base.
class GameUIController : public platform::Component {
public:
    static GameUIController* Instance();

    platform::Ref<AdsItemPanel> adsPanel;
    platform::Ref<BasePanel> upgradesPanel;
    platform::Ref<BasePanel> upgradePanelComponent;
    platform::Ref<BasePanel> finishPanel;
    platform::Ref<BasePanel> insufficientFundsPanel;
    platform::Ref<::MoneyInfoBlock> moneyBlock;
    platform::Ref<BasePanel> tutorialArrowBlock;
    platform::Ref<BasePanel> dragTutorialBlock;
    platform::Ref<BasePanel> inventoryPanel;
    platform::Ref<BasePanel> chooseSkinPanel;
    platform::Ref<platform::Animator> adsNotReadyAnimator;
    platform::Ref<BasePanel> blacksmithPanel;
    platform::Ref<BasePanel> rewardItemPopupPanel;
    ::FlyingUIItemsController flyingUIItemsController;
    platform::Ref<::UiContainer> uiContainer;

    template <class V>
    void Fields(V& v) {
        v("adsPanel", adsPanel);
        v("upgradesPanel", upgradesPanel);
        v("upgradePanelComponent", upgradePanelComponent);
        v("finishPanel", finishPanel);
        v("insufficientFundsPanel", insufficientFundsPanel);
        v("moneyBlock", moneyBlock);
        v("tutorialArrowBlock", tutorialArrowBlock);
        v("dragTutorialBlock", dragTutorialBlock);
        v("inventoryPanel", inventoryPanel);
        v("chooseSkinPanel", chooseSkinPanel);
        v("adsNotReadyAnimator", adsNotReadyAnimator);
        v("blacksmithPanel", blacksmithPanel);
        v("rewardItemPopupPanel", rewardItemPopupPanel);
        v("flyingUIItemsController", flyingUIItemsController);
    }

    AdsItemPanel* AdsPanel() const { return adsPanel.Get(); }
    BasePanel* UpgradesPanel() const { return upgradesPanel.Get(); }
    BasePanel* UpgradePanelComponent() const { return upgradePanelComponent.Get(); }
    ::MoneyInfoBlock* MoneyBlock() const { return moneyBlock.Get(); }
    BasePanel* FinishPanel() const { return finishPanel.Get(); }
    BasePanel* InsufficientFundsPanel() const { return insufficientFundsPanel.Get(); }
    BasePanel* TutorialArrowBlock() const { return tutorialArrowBlock.Get(); }
    BasePanel* DragTutorial() const { return dragTutorialBlock.Get(); }
    BasePanel* InventoryPanel() const { return inventoryPanel.Get(); }
    BasePanel* ChooseSkinPanel() const { return chooseSkinPanel.Get(); }
    platform::Animator* AdsNotReadyAnimator() const { return adsNotReadyAnimator.Get(); }
    BasePanel* BlacksmithPanel() const { return blacksmithPanel.Get(); }
    BasePanel* RewardItemPopupPanel() const { return rewardItemPopupPanel.Get(); }
    ::FlyingUIItemsController& FlyingUIItemsController() { return flyingUIItemsController; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    virtual void OnChangeInGameState(::GameState state);

    void ShowUpgradesPanel();
    // A bar over the unit on the world-anchored layer; none without that layer or a configured template.
    UnitHealthBar* SpawnHealthPanel(IHealthBarSource* unitHealth);
    // Plays the ads-not-ready hint of the level's interface root, when there is one.
    static void ShowAdsNotReadyHint();
    // False while one of the shop, inventory, upgrade, reward or insufficient-funds panels is up, while the offer
    // popup or the tutorial's panel is open, while the level is not in play (its finish, a cut-scene) and while a
    // holder keeps the screen.
    bool AbleShowAdsOfferPopup() const;
    // A tutorial step that takes the screen (a camera tour) keeps the offers' popups away for as long as it holds.
    void HoldScreen(bool hold, const TokenBool::Token& holder) { screenHolds.SetValue(hold, holder); }
    bool ScreenHeld() const { return screenHolds.Value(); }

private:
    // This run's instance.
    static GameUIController*& CurrentSlot();
    TokenBool screenHolds{false, TokenBool::ResultCalculationType::OR};
    std::unique_ptr<HealthBarFactory> healthBarFactory;
    platform::Subscription gameStateChanged_;
    platform::Subscription finishBoardDue_;
};
