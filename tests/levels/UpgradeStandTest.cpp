#include "LevelRoad.h"
#include "ScreenshotSupport.h"
#include "ScriptedAdPresenter.h"
#include "frame/money/PlayerMoneyController.h"
#include "platform/core/Time.h"
#include "platform/services/KitStandIn.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "player/units/PlayerMovement.h"
#include "progression/CharacterUpgradesConfig.h"
#include "progression/CharacterUpgradesController.h"
#include "progression/RewardedController.h"
#include "progression/UpgradeCharacteristicsInfo.h"
#include "ui/panels/BackPackPanel.h"
#include "ui/panels/GameUIController.h"
#include "ui/panels/ads/AdsProceedButton.h"
#include "ui/panels/money/InsufficientFundsHelpBlock.h"
#include "ui/panels/upgrades/CardArrows.h"
#include "ui/panels/upgrades/UpgradeButton.h"
#include "ui/panels/upgrades/UpgradeComponent.h"
#include "ui/panels/upgrades/UpgradePanelComponent.h"
#include "ui/panels/upgrades/UpgradesPanel.h"
#include "ui/widgets/UpgradesUIElement.h"
#include "world/buildings/UpgradesStand.h"
#include "worldmap/MapButton.h"

#include <set>
#include <string>
#include <vector>

namespace {

// The upgrade stand of a level as the game starts it: the player walks up to it, its button opens the upgrade
// panel, and what the cards buy applies in the running level.
class UpgradeStandTest : public LevelRoad {
protected:
    // Starts at the level with the money an earlier run left.
    bool StartWith(int levelIndex, int money) {
        platform::Prefs::SetInt("Fpsfmnk", money);
        return StartGameAt(levelIndex);
    }
    static UpgradesStand* Stand() { return platform::Scene::FindObjectOfType<UpgradesStand>(); }
    static UpgradePanelComponent* Panel() {
        return dynamic_cast<UpgradePanelComponent*>(GameUIController::Instance()->UpgradePanelComponent());
    }
    static BasePanel* Funds() { return GameUIController::Instance()->InsufficientFundsPanel(); }
    static int Money() { return Game::PlayerMoneyController()->MoneyCount(); }
    static int Level(UpgradeType type) { return Game::CharacterUpgradesController()->GetUpgrade(type)->Level; }
    static bool Shown(platform::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static std::string TextOf(const platform::Ref<platform::Text>& text) { return text ? text->text() : ""; }

    // Walks with the keys to the stand until its button is up.
    bool WalkToStand() {
        UpgradesStand* stand = Stand();
        if (!stand) return false;
        for (int i = 0; i < 800; ++i) {
            if (pilot.Steer(PlayerPosition(), stand->transform()->position(), 1.2f)) break;
            engine.Step(DT);
        }
        pilot.Release();
        return StepUntil([&] { return Shown(stand->Widget()) && stand->Widget()->selfGroup->alpha() >= 1; }, 100);
    }
    bool OpenPanel() {
        if (!WalkToStand()) return false;
        Tap(Stand()->Widget(), "Button");
        return StepUntil([] { return Shown(Panel()) && Panel()->selfCanvas->alpha() >= 1; }, 100);
    }
    // Metres walked in a second of holding a key, after a short start.
    float Walk(platform::KeyCode key) {
        Hold(key, true);
        Steps(10, DT);
        const platform::Vector3 from = PlayerPosition();
        Steps(25, DT);
        const float walked = glm::length(PlayerPosition() - from);
        Hold(key, false);
        Steps(25, DT);
        return walked;
    }
    static void Hold(platform::KeyCode key, bool down) {
        platform::InputEvent e{down ? platform::InputEvent::Type::KeyDown : platform::InputEvent::Type::KeyUp};
        e.key = key;
        platform::Input::Queue(e);
    }
};

// What the first level pays is enough for the first upgrade: in level 2 the player buys Speed at the stand and
// walks faster at once; walking away closes the panel.
TEST_F(UpgradeStandTest, SpeedBoughtAtTheStandInLevelTwoAppliesAtOnce) {
    // drawn in the portrait window when there is one, so the screenshot shows the interface as a player does
    const bool window = OpenGameWindow(engine);
    if (window) platform::UiSystem::Get().SetScreenSizeSource(nullptr);
    ASSERT_TRUE(StartWith(1, 100));
    auto* movement = Player()->GetComponent<PlayerMovement>();
    ASSERT_TRUE(movement);
    const float before = Walk(platform::KeyCode::A);
    ASSERT_GT(before, 0.5f);
    const float speed = movement->CurrentSpeed();

    UpgradesStand* stand = Stand();
    ASSERT_TRUE(stand);
    EXPECT_FALSE(Shown(stand->Widget())) << "the button waits for the player";
    ASSERT_TRUE(OpenPanel());
    EXPECT_FALSE(Shown(stand->Widget())) << "the button gives way to the panel";
    UpgradeComponent* card = Panel()->Card(UpgradeType::Speed);
    ASSERT_TRUE(card);
    EXPECT_EQ(TextOf(card->priceText), "50");
    EXPECT_EQ(TextOf(card->amountText), "100%");
    EXPECT_EQ(TextOf(card->plusTexts[0]), "+10%");
    EXPECT_EQ(TextOf(card->levelText), "Lvl 1");
    EXPECT_EQ(card->priceText->color(), platform::Color::White()) << "affordable: the default price colour";

    Tap(card, "BuyButton");
    Steps(2, DT);
    EXPECT_EQ(Money(), 50);
    EXPECT_EQ(Level(UpgradeType::Speed), 1);
    EXPECT_EQ(platform::Prefs::GetInt("pgrdSpeed_lvsl", -1), 1);
    EXPECT_FLOAT_EQ(movement->CurrentSpeed(), speed * 1.1f);
    EXPECT_EQ(TextOf(card->levelText), "Lvl 2");
    EXPECT_EQ(TextOf(card->amountText), "110%");
    EXPECT_EQ(TextOf(card->priceText), "120");
    EXPECT_EQ(card->priceText->color(), card->noMoneyPriceColor) << "the next level is out of reach";
    ASSERT_EQ(card->Arrows().size(), 1u);
    EXPECT_TRUE(card->Arrows()[0]->IsActive());
    EXPECT_EQ(TextOf(card->Arrows()[0]->textMesh), "110%");

    if (window) {
        std::vector<unsigned char> pixels;
        int width = 0, height = 0;
        ASSERT_TRUE(TakeScreenshot(engine, DT, "upgrades-panel.png", pixels, width, height));
        EXPECT_EQ(width, 720);
        EXPECT_EQ(height, 1280);
    }

    // walking away closes the panel; the speed stays
    const float after = Walk(platform::KeyCode::S);
    EXPECT_NEAR(after / before, 1.1f, 0.05f);
    ASSERT_TRUE(StepUntil([] { return !Shown(Panel()); }, 100));
    EXPECT_FALSE(stand->PlayerNear());
}

// The stand's world button as the player meets it: its word, measured in the font drawn, stays inside the button
// and clear of the arrow beside it.
TEST_F(UpgradeStandTest, WorldButtonLabelFitsInsideTheButton) {
    const bool window = OpenGameWindow(engine);
    if (window) platform::UiSystem::Get().SetScreenSizeSource(nullptr);
    ASSERT_TRUE(StartWith(1, 100));
    ASSERT_TRUE(WalkToStand());
    platform::Text* label = nullptr;
    platform::RectTransform *button = nullptr, *arrow = nullptr;
    for (auto* t : Stand()->Widget()->gameObject()->GetComponentsInChildren<platform::Transform>()) {
        const std::string& name = t->gameObject()->Name();
        if (name == "Label") label = t->gameObject()->GetComponent<platform::Text>();
        if (name == "Button") button = t->gameObject()->GetComponent<platform::RectTransform>();
        if (name == "Arrow") arrow = t->gameObject()->GetComponent<platform::RectTransform>();
    }
    ASSERT_TRUE(label && button && arrow);
    EXPECT_EQ(label->text(), "Upgrades");
    const platform::UiRect box = label->rectTransform()->rect();
    const auto lines = label->Layout(box.width, platform::UiSystem::Get().Font());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LE(lines.front().width, box.width);
    EXPECT_LE(lines.front().height, box.height);
    // the label's box lies within the button, right of the arrow
    const platform::UiRect labelRect = label->rectTransform()->ScreenRect();
    const platform::UiRect buttonRect = button->ScreenRect();
    EXPECT_GE(labelRect.xMin(), buttonRect.xMin());
    EXPECT_LE(labelRect.xMax(), buttonRect.xMax());
    EXPECT_GE(labelRect.xMin(), arrow->ScreenRect().xMax());
    if (window) {
        std::vector<unsigned char> pixels;
        int width = 0, height = 0;
        EXPECT_TRUE(TakeScreenshot(engine, DT, "upgrade-stand-button.png", pixels, width, height));
    }
}

// When the level is finished the stand's button and its panel go for good.
TEST_F(UpgradeStandTest, FinishedLevelClosesTheStand) {
    ASSERT_TRUE(StartWith(1, 100));
    ASSERT_TRUE(OpenPanel());
    LevelRoad::Level()->SetInGameState(GameState::Finished);
    ASSERT_TRUE(StepUntil([] { return !Shown(Panel()); }, 100));
    Steps(50, DT);
    EXPECT_FALSE(Shown(Stand()->Widget())) << "the player still stands there";
}

// A card the player cannot pay spends nothing and trades the panel for the insufficient-funds panel, whose
// button closes it.
TEST_F(UpgradeStandTest, PressWithoutEnoughMoneyOpensTheInsufficientFundsPanelAndSpendsNothing) {
    ASSERT_TRUE(StartWith(1, 30));
    ASSERT_TRUE(OpenPanel());
    UpgradeComponent* card = Panel()->Card(UpgradeType::Backpack);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->priceText->color(), card->noMoneyPriceColor);
    EXPECT_EQ(card->upgradeSmallButton->sprite, card->noMoneyUpgradeSprite);

    Tap(card, "BuyButton");
    Steps(2, DT);
    EXPECT_EQ(Money(), 30);
    EXPECT_EQ(Level(UpgradeType::Backpack), 0);
    EXPECT_EQ(Backpack()->MaxThingsCount(), 27);
    EXPECT_TRUE(card->Arrows().empty());
    ASSERT_TRUE(StepUntil([] { return !Shown(Panel()) && Shown(Funds()); }, 100));

    Tap(Funds(), "OkButton");
    ASSERT_TRUE(StepUntil([] { return !Shown(Funds()); }, 100));
    EXPECT_EQ(Money(), 30);
}

// The insufficient-funds panel's way out to the world map's income: before the world map (Level 2) it says from
// which level, by the HUD's level label; after it (Highland 1) its "Map" button closes the panel with the upgrade
// panel and the HUD's map button shows its finger.
class FundsMapWayTest : public UpgradeStandTest, public ::testing::WithParamInterface<int> {};

TEST_P(FundsMapWayTest, InsufficientFundsPanelSendsThePlayerToTheMapOnceThereIsOne) {
    const bool window = OpenGameWindow(engine);
    if (window) platform::UiSystem::Get().SetScreenSizeSource(nullptr);
    const int level = GetParam();
    const auto shot = [&](const std::string& name) {
        if (!window) return;
        std::vector<unsigned char> pixels;
        int width = 0, height = 0;
        EXPECT_TRUE(TakeScreenshot(engine, DT, name, pixels, width, height));
    };
    ASSERT_TRUE(StartWith(level, 30));
    GameUIController::Instance()->ShowUpgradesPanel();
    ASSERT_TRUE(StepUntil([] { return Shown(Panel()) && Panel()->selfCanvas->alpha() >= 1; }, 100));
    Tap(Panel()->Card(UpgradeType::Speed), "BuyButton");
    ASSERT_TRUE(StepUntil([] { return Shown(Funds()); }, 100));
    Steps(30, DT);  // faded in
    auto* way = Funds()->gameObject()->GetComponentInChildren<InsufficientFundsHelpBlock>();
    ASSERT_TRUE(way);
    auto* hudMap = platform::Scene::FindObjectOfType<MapButton>();
    if (level == 1) {
        EXPECT_FALSE(hudMap) << "no map button before the world map";
        EXPECT_FALSE(way->buttonObject->activeSelf());
        EXPECT_TRUE(Shown(way->sinceText.Get()));
        EXPECT_EQ(TextOf(way->sinceText), "From level 6");
        shot("insufficient-funds-level2.png");
        Tap(Funds(), "OkButton");
        ASSERT_TRUE(StepUntil([] { return !Shown(Funds()); }, 100));
        return;
    }
    ASSERT_TRUE(hudMap);
    EXPECT_TRUE(way->buttonObject->activeSelf());
    EXPECT_FALSE(Shown(way->sinceText.Get()));
    shot("insufficient-funds-highland1.png");
    Tap(way, "MapButton");
    ASSERT_TRUE(StepUntil([&] { return !Shown(Funds()) && hudMap->tutorialFinger->activeSelf(); }, 100));
    EXPECT_FALSE(Shown(Panel()));
    shot("insufficient-funds-map-finger.png");
    EXPECT_EQ(Money(), 30);
}

INSTANTIATE_TEST_SUITE_P(Levels, FundsMapWayTest, ::testing::Values(1, 6));

// A card at its last level shows no price, no gain and a button that cannot be pressed; with upgrade
// advertisements on, a card the player cannot pay offers the advertisement, which buys the level for free.
TEST_F(UpgradeStandTest, CardsAtTheLastLevelAndInRewardedMode) {
    platform::Prefs::SetInt("pgrdMineExtraChance_lvsl", 7);
    folders.data.Write("kit_settings.json", R"({"rewardedSeconds": 0.2})");
    ScriptedAdPresenter presenter;
    presenter.action = platform::AdAction::Claim;
    VxManager::Instance().Kit().Ads().SetPresenter(&presenter);
    ASSERT_TRUE(StartWith(1, 10));
    Game::RewardedController()->info.UseUpgradeAds = true;
    ASSERT_TRUE(OpenPanel());

    UpgradeComponent* maxed = Panel()->Card(UpgradeType::MineExtraChance);
    ASSERT_TRUE(maxed);
    EXPECT_TRUE(Shown(maxed->maxLevelText.Get()));
    EXPECT_FALSE(Shown(maxed->priceText.Get()));
    EXPECT_FALSE(Shown(maxed->plusTexts[0].Get()));
    EXPECT_FALSE(Shown(maxed->adsButton.Get()));
    EXPECT_FALSE(maxed->upgradeButton->interactable);

    UpgradeComponent* speed = Panel()->Card(UpgradeType::Speed);
    ASSERT_TRUE(StepUntil([&] { return Shown(speed->adsButton.Get()) && speed->adsButton->IsAdsReady(); }, 200));
    EXPECT_FALSE(speed->UseMoneyOnUpgrade());
    EXPECT_FALSE(Shown(speed->upgradeSmallButton.Get()));
    Tap(speed, "AdsButton");
    ASSERT_TRUE(StepUntil([&] { return Level(UpgradeType::Speed) == 1; }, 200));
    ASSERT_FALSE(presenter.opened.empty());
    EXPECT_EQ(presenter.opened.back().placement, "ad_rewarded_skip_upgrade");
    EXPECT_EQ(Money(), 10) << "the advertisement pays the level";
}

// The gems button pays money for a watched advertisement, then cools down for a minute of game time with its
// countdown showing; a declined advertisement pays nothing and starts no cool-down.
TEST_F(UpgradeStandTest, GemsAdvertisementPaysAndCoolsDown) {
    folders.data.Write("kit_settings.json", R"({"rewardedSeconds": 0.2})");
    ScriptedAdPresenter presenter;
    presenter.action = platform::AdAction::Close;
    VxManager::Instance().Kit().Ads().SetPresenter(&presenter);
    ASSERT_TRUE(StartWith(1, 0));
    ASSERT_TRUE(OpenPanel());
    UpgradePanelComponent* panel = Panel();
    EXPECT_EQ(panel->AdsBonus(), 150);
    auto* amount = panel->adsButton->gameObject()->GetComponentInChildren<platform::Text>();
    ASSERT_TRUE(amount);
    EXPECT_EQ(amount->text(), "+150");

    ASSERT_TRUE(StepUntil([&] { return panel->adsButton->GetComponent<AdsProceedButton>()->IsAdsReady(); }, 200));
    Tap(panel, "GemsButton");
    ASSERT_TRUE(StepUntil([&] { return presenter.closes == 1; }, 200));
    Steps(5, DT);
    EXPECT_EQ(Money(), 0) << "declined";
    EXPECT_TRUE(Shown(panel->adsButton.Get()));
    EXPECT_FALSE(Shown(panel->delayText.Get()));

    presenter.action = platform::AdAction::Claim;
    ASSERT_TRUE(StepUntil([&] { return panel->adsButton->GetComponent<AdsProceedButton>()->IsAdsReady(); }, 200));
    Tap(panel, "GemsButton");
    ASSERT_TRUE(StepUntil([&] { return Money() == 150; }, 200));
    const float paidAt = platform::Time::time();
    EXPECT_FALSE(Shown(panel->adsButton.Get()));
    EXPECT_TRUE(Shown(panel->delayText.Get()));
    EXPECT_EQ(TextOf(panel->delayText), "01:00");
    Steps(2, DT);
    EXPECT_EQ(TextOf(panel->delayText), "00:59");
    // the Speed card can now be paid
    EXPECT_EQ(Panel()->Card(UpgradeType::Speed)->priceText->color(), platform::Color::White());

    while (platform::Time::time() - paidAt < 59.5f)
        engine.Step(0.1);
    EXPECT_FALSE(Shown(panel->adsButton.Get()));
    EXPECT_EQ(TextOf(panel->delayText), "00:00");
    ASSERT_TRUE(StepUntil([&] { return Shown(panel->adsButton.Get()); }, 50));
    EXPECT_FALSE(Shown(panel->delayText.Get()));
    EXPECT_EQ(Money(), 150);
}

// The "n/" indicator over the player counts every pick-up, follows a capacity bought in the running level, and
// fades out three seconds after the last change.
TEST_F(UpgradeStandTest, BackpackIndicatorCountsPickUpsAndCapacity) {
    const bool window = OpenGameWindow(engine);
    if (window) platform::UiSystem::Get().SetScreenSizeSource(nullptr);
    ASSERT_TRUE(StartWith(0, 100));
    auto* indicator = platform::Scene::FindObjectOfType<BackPackPanel>();
    ASSERT_TRUE(indicator);
    EXPECT_FLOAT_EQ(indicator->selfCanvas->alpha(), 0);
    for (int i = 0; i < 3000 && Backpack()->Count() < 3; ++i)
        ASSERT_TRUE(PlayStep());
    pilot.Release();
    ASSERT_GE(Backpack()->Count(), 3);
    ASSERT_TRUE(StepUntil([&] { return indicator->selfCanvas->alpha() >= 1; }, 50));
    EXPECT_EQ(TextOf(indicator->inCountText), std::to_string(Backpack()->Count()) + "/");
    EXPECT_EQ(TextOf(indicator->maxCountText), "27");
    if (window) {
        std::vector<unsigned char> pixels;
        int width = 0, height = 0;
        ASSERT_TRUE(TakeScreenshot(engine, DT, "backpack-indicator.png", pixels, width, height));
    }

    ASSERT_TRUE(Game::CharacterUpgradesController()->UpgradeCharacteristics(UpgradeType::Backpack, true));
    EXPECT_EQ(TextOf(indicator->maxCountText), "29") << "the bought capacity shows at once";

    // away from the zones nothing changes, and the indicator fades
    Player()->GetComponent<PlayerMovement>()->TeleportTo(Stand()->transform()->position());
    const int carried = Backpack()->Count();
    ASSERT_TRUE(StepUntil([&] { return indicator->selfCanvas->alpha() <= 0; }, 200));
    EXPECT_EQ(Backpack()->Count(), carried);
    EXPECT_LT(indicator->TimeToHide(), 0);

    // a full backpack keeps it up; the first thing taken starts the countdown
    auto* stone = platform::Resources::Load<ThingConfig>("Things/Stone");
    Backpack()->AddDebugThing(stone, Backpack()->FreeSlotsCount());
    ASSERT_TRUE(Backpack()->IsFull());
    Steps(150, DT);  // 6 s
    EXPECT_FLOAT_EQ(indicator->selfCanvas->alpha(), 1);
    EXPECT_EQ(TextOf(indicator->inCountText), "29/");
    Backpack()->GetAnyThing(nullptr);
    EXPECT_EQ(TextOf(indicator->inCountText), "28/");
    Steps(70, DT);
    EXPECT_FLOAT_EQ(indicator->selfCanvas->alpha(), 1) << "within the delay";
    ASSERT_TRUE(StepUntil([&] { return indicator->selfCanvas->alpha() <= 0; }, 100));

    // held hidden (a camera zone), a change does not show it; released, it shows for a pile that is not empty
    indicator->HideForcefully();
    Backpack()->GetAnyThing(nullptr);
    Steps(10, DT);
    EXPECT_FLOAT_EQ(indicator->selfCanvas->alpha(), 0);
    indicator->ShowForcefully();
    ASSERT_TRUE(StepUntil([&] { return indicator->selfCanvas->alpha() >= 1; }, 50));
}

// The fixed-layout panel opens from the HUD: its cards are bound in the order of the upgrade tables, the name
// line highlights the amount, the mining card shows its levels as pips, and a card at its last level answers a
// press with the max-level text and charges nothing.
TEST_F(UpgradeStandTest, HudPanelBindsItsCardsAndBuysInTheRunningLevel) {
    platform::Prefs::SetInt("pgrdMineExtraChance_lvsl", 6);
    ASSERT_TRUE(StartWith(1, 5000));
    auto* panel = dynamic_cast<UpgradesPanel*>(GameUIController::Instance()->UpgradesPanel());
    ASSERT_TRUE(panel);
    Tap(GameUIController::Instance(), "UpgradesButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(panel) && panel->selfCanvas->alpha() >= 1; }, 100));
    EXPECT_EQ(TextOf(panel->moneyText), "5000");
    ASSERT_EQ(panel->buttons.size(), 7u);
    EXPECT_EQ(panel->buttons[1]->Type(), UpgradeType::Backpack);

    UpgradeButton* speed = panel->Button(UpgradeType::Speed);
    EXPECT_EQ(TextOf(speed->descriptionName), "Walking speed");
    EXPECT_EQ(TextOf(speed->amountText), "Speed <color=#22B1C3>100%");
    EXPECT_EQ(TextOf(speed->plusTexts[0]), "+10%");
    UpgradeButton* mining = panel->Button(UpgradeType::MineExtraChance);
    EXPECT_EQ(mining->LitPips(), 2);
    EXPECT_TRUE(mining->levelsBlock->activeSelf());
    EXPECT_EQ(mining->upgradesInfos[2].UpgradeVisualObject->sprite,
              platform::Resources::Load<platform::Sprite>("Sprites/UpgradeMiningCrystal"));
    EXPECT_FALSE(speed->levelsBlock->activeSelf()) << "only mining shows pips";

    UpgradeButton* backpack = panel->Button(UpgradeType::Backpack);
    EXPECT_EQ(TextOf(backpack->plusTexts[0]), "+2 slots");
    Tap(backpack, "BuyButton");
    Steps(2, DT);
    EXPECT_EQ(Backpack()->MaxThingsCount(), 29);
    EXPECT_EQ(Money(), 4950);
    EXPECT_EQ(TextOf(panel->moneyText), "4950");

    Tap(mining, "BuyButton");
    Steps(2, DT);
    EXPECT_EQ(Level(UpgradeType::MineExtraChance), 7);
    EXPECT_FALSE(Shown(mining->upgradeButton.Get())) << "the last level";
    EXPECT_FALSE(mining->levelsBlock->activeSelf());
    const int money = Money();
    mining->DoUpgrade();
    EXPECT_EQ(Money(), money);
    EXPECT_TRUE(Shown(panel->foundsText.Get()));
    EXPECT_EQ(TextOf(panel->foundsText), "Max level reached");

    Tap(panel, "CloseButton");
    ASSERT_TRUE(StepUntil([&] { return !Shown(panel); }, 100));
}

// Highland 4's farm holds 20 and its worker carries 5: both panels' farm cards count from them, before and after
// a level bought.
TEST_F(UpgradeStandTest, FarmCardsCountFromTheLevelsFarmAndItsWorker) {
    ASSERT_TRUE(StartWith(10, 5000));
    auto* character = dynamic_cast<UpgradesPanel*>(GameUIController::Instance()->UpgradesPanel());
    ASSERT_TRUE(character);
    Tap(GameUIController::Instance(), "UpgradesButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(character) && character->selfCanvas->alpha() >= 1; }, 100));
    const auto amount = [&](UpgradeType type) { return TextOf(character->Button(type)->amountText); };
    EXPECT_NE(amount(UpgradeType::FarmCapacity).find(">20"), std::string::npos) << amount(UpgradeType::FarmCapacity);
    EXPECT_NE(amount(UpgradeType::FarmerBackpack).find(">5"), std::string::npos) << amount(UpgradeType::FarmerBackpack);
    Tap(character->Button(UpgradeType::FarmerBackpack), "BuyButton");
    Steps(2, DT);
    ASSERT_EQ(Level(UpgradeType::FarmerBackpack), 1);
    const int carried = 5 + static_cast<int>(Game::CharacterUpgradesController()->GetUpgradeCharacteristicsValue(
                                UpgradeType::FarmerBackpack));
    ASSERT_GT(carried, 5);
    EXPECT_NE(amount(UpgradeType::FarmerBackpack).find(">" + std::to_string(carried)), std::string::npos)
        << amount(UpgradeType::FarmerBackpack);
    Tap(character, "CloseButton");
    ASSERT_TRUE(StepUntil([&] { return !Shown(character); }, 100));

    GameUIController::Instance()->ShowUpgradesPanel();
    ASSERT_TRUE(StepUntil([] { return Shown(Panel()) && Panel()->selfCanvas->alpha() >= 1; }, 100));
    ASSERT_TRUE(Panel()->Card(UpgradeType::FarmCapacity) && Panel()->Card(UpgradeType::FarmerBackpack));
    EXPECT_EQ(TextOf(Panel()->Card(UpgradeType::FarmCapacity)->amountText), "20");
    EXPECT_EQ(TextOf(Panel()->Card(UpgradeType::FarmerBackpack)->amountText), std::to_string(carried));
}

// A level and the upgrades a player can use there.
struct LevelCards {
    int level;
    const char* tag;
    std::set<UpgradeType> acting;
};

// Both upgrade panels as a player reads them, on a level without a factory (Level 1), without a farm (Level 2) and
// with both (Highland 4): each card shown has a picture and a name of its own, every line of a card stands on one
// line inside its box, and an upgrade is offered only where the level has what it raises. Screenshots of each panel
// go to out/.
class UpgradePanelsLookTest : public UpgradeStandTest, public ::testing::WithParamInterface<LevelCards> {
protected:
    // Each text of a card is on one line within its box.
    static void ExpectOneLine(const platform::Ref<platform::Text>& text) {
        if (!text || !text->gameObject()->activeInHierarchy() || text->text().empty()) return;
        const float width = text->rectTransform()->rect().width;
        const auto lines = text->Layout(width, platform::UiSystem::Get().Font());
        EXPECT_EQ(lines.size(), 1u) << text->gameObject()->Name() << ": " << text->text();
        if (!lines.empty()) {
            EXPECT_LE(lines.front().width, width) << text->text();
        }
    }
    static bool IsPlainShape(platform::Sprite* sprite) {
        for (const char* plain : {"Sprites/Circle", "Sprites/Square", "Sprites/Rounded"})
            if (sprite == platform::Resources::Load<platform::Sprite>(plain)) return true;
        return false;
    }
    void Shot(const std::string& name) {
        if (!window_) return;
        std::vector<unsigned char> pixels;
        int width = 0, height = 0;
        EXPECT_TRUE(TakeScreenshot(engine, DT, name, pixels, width, height));
    }
    bool window_ = false;
};

TEST_P(UpgradePanelsLookTest, CardsReadApartOnOneLineAndOfferWhatActsInTheLevel) {
    window_ = OpenGameWindow(engine);
    if (window_) platform::UiSystem::Get().SetScreenSizeSource(nullptr);
    const LevelCards& cards = GetParam();
    ASSERT_TRUE(StartWith(cards.level, 100));
    const std::string tag = cards.tag;
    const int acting = static_cast<int>(cards.acting.size());

    GameUIController::Instance()->ShowUpgradesPanel();
    ASSERT_TRUE(StepUntil([] { return Shown(Panel()) && Panel()->selfCanvas->alpha() >= 1; }, 100));
    std::set<platform::Sprite*> icons;
    std::set<std::string> names;
    int shown = 0;
    for (const UpgradeCharacteristicsInfo& entry : Game::CharacterUpgradesController()->Config()->Upgrades()) {
        UpgradeComponent* card = Panel()->Card(entry.UpgradeType);
        ASSERT_TRUE(card);
        SCOPED_TRACE(ToString(entry.UpgradeType));
        EXPECT_EQ(Shown(card), cards.acting.count(entry.UpgradeType) == 1);
        if (!Shown(card)) continue;
        ++shown;
        EXPECT_FALSE(IsPlainShape(card->icon->sprite));
        icons.insert(card->icon->sprite);
        names.insert(TextOf(card->descriptionName));
        for (const auto& text : {card->descriptionName, card->levelText, card->amountText, card->slotText,
                                 card->priceText, card->plusTexts[0]})
            ExpectOneLine(text);
    }
    EXPECT_EQ(shown, acting);
    EXPECT_EQ(static_cast<int>(icons.size()), shown);
    EXPECT_EQ(static_cast<int>(names.size()), shown);
    Shot("upgrade-panel-" + tag + ".png");
    Panel()->Hide();
    ASSERT_TRUE(StepUntil([] { return !Shown(Panel()); }, 100));

    auto* character = dynamic_cast<UpgradesPanel*>(GameUIController::Instance()->UpgradesPanel());
    ASSERT_TRUE(character);
    Tap(GameUIController::Instance(), "UpgradesButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(character) && character->selfCanvas->alpha() >= 1; }, 100));
    icons.clear();
    names.clear();
    shown = 0;
    for (const platform::Ref<UpgradeButton>& ref : character->buttons) {
        UpgradeButton* card = ref.Get();
        SCOPED_TRACE(ToString(card->Type()));
        EXPECT_EQ(Shown(card), cards.acting.count(card->Type()) == 1);
        if (!Shown(card)) continue;
        ++shown;
        for (const UpgradeButton::UpgradeButtonInfo& info : card->upgradesInfos) {
            if (info.UpgradeType != card->Type()) continue;
            EXPECT_TRUE(Shown(info.UpgradeVisualObject.Get()));
            EXPECT_FALSE(IsPlainShape(info.UpgradeVisualObject->sprite));
            icons.insert(info.UpgradeVisualObject->sprite);
            EXPECT_EQ(TextOf(card->descriptionName), info.UpgradeName) << "the name line keeps the name";
        }
        names.insert(TextOf(card->descriptionName));
        for (const auto& text :
             {card->descriptionName, card->amountText, card->levelText, card->priceText, card->plusTexts[0]})
            ExpectOneLine(text);
    }
    EXPECT_EQ(shown, acting);
    EXPECT_EQ(static_cast<int>(icons.size()), shown);
    EXPECT_EQ(static_cast<int>(names.size()), shown);
    EXPECT_EQ(TextOf(character->Button(UpgradeType::Speed)->amountText), "Speed <color=#22B1C3>100%");
    Shot("upgrades-character-" + tag + ".png");
}

constexpr UpgradeType PLAYER_UPGRADES[] = {UpgradeType::Speed, UpgradeType::Backpack, UpgradeType::MineExtraChance};

LevelCards Cards(int level, const char* tag, std::initializer_list<UpgradeType> more) {
    LevelCards cards{level, tag, {std::begin(PLAYER_UPGRADES), std::end(PLAYER_UPGRADES)}};
    cards.acting.insert(more);
    return cards;
}

INSTANTIATE_TEST_SUITE_P(Levels, UpgradePanelsLookTest,
                         ::testing::Values(Cards(0, "level1", {}), Cards(1, "level2", {UpgradeType::FactorySpeed}),
                                           Cards(10, "highland4",
                                                 {UpgradeType::FactorySpeed, UpgradeType::FarmCapacity,
                                                  UpgradeType::FarmerBackpack, UpgradeType::FarmerMiningRate})),
                         [](const ::testing::TestParamInfo<LevelCards>& info) { return std::string(info.param.tag); });

}  // namespace
