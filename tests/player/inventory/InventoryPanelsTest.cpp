/*
 * Two end-to-end tests play real levels through the steering pilot and taps, one at the
 * blacksmith's forge and one on the inventory screen. The static helpers look the panels, player
 * and money up afresh on each call, so they are usable only once StartWith has started a level.
 * Each test then alternates an action with enough engine steps for the panels to react, and
 * compares cards, slots, texts and money. The steps build on each other: money and worn items left
 * by one stage are the starting point of the next.
 */
#include "ScreenshotSupport.h"
#include "frame/GameConfig.h"
#include "levels/LevelRoad.h"
#include "platform/ui/Graphic.h"
#include "player/AllInventoryItemsConfig.h"
#include "player/InventoryDataController.h"
#include "player/combat/PlayerHealthController.h"
#include "player/inventory/BlacksmithPanel.h"
#include "player/inventory/BuyInventoryItemButton.h"
#include "player/inventory/CharacterEquipmentController.h"
#include "player/inventory/EquipSlotButton.h"
#include "player/inventory/InventoryItemButton.h"
#include "player/inventory/InventoryItemConfigBase.h"
#include "player/inventory/InventoryPanel.h"
#include "player/inventory/ShowInventoryPanelButton.h"
#include "player/inventory/UpgradeInventoryItemButton.h"
#include "world/buildings/BlacksmithStand.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The blacksmith's forge in the second level and the inventory screen the HUD opens, as a player meets them.
class InventoryPanelsTest : public LevelRoad {
protected:
    // The money is stored in the preferences before the level starts, so the start already finds
    // it. The level index counts from zero.
    bool StartWith(int levelIndex, int money) {
        platform::Prefs::SetInt("Fpsfmnk", money);
        return StartGameAt(levelIndex);
    }
    // The tests compare items by this config pointer, so an equal name on another object would not
    // match.
    static InventoryItemConfigBase* Item(const char* name) {
        return Game::GameConfig()->AllInventoryConfig->GetItem(name);
    }
    static BlacksmithPanel* Smith() {
        return dynamic_cast<BlacksmithPanel*>(GameUIController::Instance()->BlacksmithPanel());
    }
    static InventoryPanel* Inventory() {
        return dynamic_cast<InventoryPanel*>(GameUIController::Instance()->InventoryPanel());
    }
    static CharacterEquipmentController* Equipment() { return Player()->GetComponent<CharacterEquipmentController>(); }
    // A null component counts as not shown. EXPECT_FALSE(Shown(x)) therefore also passes for a
    // missing panel, which is why the forge test first asserts that Smith() exists.
    static bool Shown(platform::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    // Stricter than Shown: the panel must also have reached full alpha, so waiting for it waits
    // out the fade. Shown comes first because it also guards the dereference against null.
    static bool Open(CanvasGroupPanel* panel) { return Shown(panel) && panel->selfCanvas->alpha() >= 1; }
    static int Money() { return Game::PlayerMoneyController()->MoneyCount(); }
    // A missing label reads as an empty string, so a comparison fails with a message instead of
    // crashing.
    static std::string TextOf(const platform::Ref<platform::Text>& text) { return text ? text->text() : ""; }
    // The shown buy cards' items, in order.
    static std::vector<std::string> Offers() {
        // Inactive cards stay in BuyButtons, so they have to be filtered out by visibility.
        std::vector<std::string> out;
        for (const auto& card : Smith()->BuyButtons())
            if (Shown(card.Get())) out.push_back(card->Item()->Name());
        return out;
    }
    static BuyInventoryItemButton* Offer(const char* name) {
        // Only a visible card counts; null means the item is not on offer now, and the forge test
        // uses that as its check after the purchase.
        for (const auto& card : Smith()->BuyButtons())
            if (Shown(card.Get()) && card->Item() == Item(name)) return card.Get();
        return nullptr;
    }
    // Steers for at most 1200 frames and lets go of the stick in either case, so the player does
    // not walk on during later steps. The distance is then measured again with half a unit of
    // slack: with 1.2 asked for, ending below 1.7 passes.
    bool WalkTo(platform::Transform* target, float within) {
        for (int i = 0; i < 1200; ++i) {
            if (pilot.Steer(PlayerPosition(), target->position(), within)) break;
            engine.Step(DT);
        }
        pilot.Release();
        return glm::length(PlayerPosition() - target->position()) < within + 0.5f;
    }
    // Does nothing without a window, so the checks run the same way headless. A failed picture is
    // reported but does not end the test.
    void Shot(bool window, const std::string& name) {
        if (!window) return;
        std::vector<unsigned char> pixels;
        int width = 0, height = 0;
        EXPECT_TRUE(TakeScreenshot(engine, DT, name, pixels, width, height)) << name;
    }
};

// Walking up to the forge opens its panel with one offer per kind that beats what is worn; without the money a
// purchase opens the insufficient-funds panel instead; with it the item is bought, worn and gone from the offers;
// walking away closes the panel.
TEST_F(InventoryPanelsTest, TheForgeOpensNearItAndSellsWhatBeatsTheWornItems) {
    const bool window = OpenGameWindow(engine);
    if (window) platform::UiSystem::Get().SetScreenSizeSource(nullptr);
    // 100 lies between the two prices checked below: enough for the cap at 70, too little for the
    // stone sword at 180.
    ASSERT_TRUE(StartWith(1, 100));
    auto* stand = platform::Scene::FindObjectOfType<BlacksmithStand>();
    ASSERT_TRUE(stand) << "the second level has a forge";
    ASSERT_TRUE(Smith());
    // Closed before the walk, so the opening below can only come from coming near.
    EXPECT_FALSE(Shown(Smith()));
    ASSERT_TRUE(WalkTo(stand->transform(), 1.2f));
    ASSERT_TRUE(StepUntil([] { return Open(Smith()); }, 100));
    EXPECT_FALSE(Smith()->UpgradePanelActive()) << "the buy tab first";
    EXPECT_EQ(Offers(), (std::vector<std::string>{"LeatherCap", "LeatherTunic", "LeatherPants", "WoodenShield",
                                                  "StoneSword", "CopperRing"}))
        << "the wooden sword is worn; the rest is sold from the second level on";
    BuyInventoryItemButton* sword = Offer("StoneSword");
    ASSERT_TRUE(sword);
    EXPECT_EQ(TextOf(sword->priceText), "180");
    EXPECT_EQ(TextOf(sword->itemNameText), "Stone sword");
    EXPECT_EQ(TextOf(sword->characteristicsValueText), "8");
    EXPECT_EQ(sword->priceText->color(), sword->noMoneyPriceColor);
    EXPECT_EQ(Offer("LeatherCap")->priceText->color(), sword->defaultPriceColor) << "70 is affordable";
    Shot(window, "blacksmith-panel.png");

    // An offer that is too dear can still be tapped; the refusal shows as the other panel, with
    // item and money untouched.
    Tap(sword, "BuyButton");
    Steps(3, DT);
    EXPECT_FALSE(Game::InventoryDataController()->Contains(Item("StoneSword")));
    EXPECT_EQ(Money(), 100);
    EXPECT_TRUE(Shown(GameUIController::Instance()->InsufficientFundsPanel()));
    ASSERT_TRUE(StepUntil([] { return !Shown(Smith()); }, 100)) << "one window at a time";
    Shot(window, "blacksmith-insufficient-funds.png");
    // The funds panel has to go first, and 30 frames let it do so, because only one window is open
    // at a time.
    GameUIController::Instance()->InsufficientFundsPanel()->Hide();
    Steps(30, DT);

    // 100 + 200 = 300, and the sword at 180 leaves the 120 checked below.
    Game::PlayerMoneyController()->AddMoney(200, "test", false);
    // The player has not left the forge, so the panel is opened by a call instead of a new
    // approach.
    Smith()->Show();
    ASSERT_TRUE(StepUntil([] { return Open(Smith()); }, 100));
    // The card is looked up again after the panel has reopened instead of reusing the earlier
    // pointer.
    Tap(Offer("StoneSword"), "BuyButton");
    Steps(3, DT);
    EXPECT_EQ(Money(), 120);
    EXPECT_EQ(Equipment()->Equipment.at(InventoryItemType::Weapon)[0]->Config, Item("StoneSword"));
    EXPECT_FALSE(Offer("StoneSword")) << "what is worn is not offered";
    // Six offers before, less the sword now worn.
    EXPECT_EQ(Offers().size(), 5u);

    Smith()->SetPanel(true);
    Steps(2, DT);
    // Asserted, not just expected, since the next line takes element 0.
    ASSERT_EQ(Smith()->AllUpgradesCount(), 1) << "the stone sword has levels";
    UpgradeInventoryItemButton* upgrade = Smith()->UpgradeButtons()[0].Get();
    EXPECT_EQ(TextOf(upgrade->levelText), "Lvl 1");
    // The next level's price is shown although only 120 is left.
    EXPECT_EQ(TextOf(upgrade->priceText), "200");
    EXPECT_EQ(TextOf(upgrade->plusText), "+1");
    EXPECT_TRUE(Offers().empty()) << "the other tab's cards are hidden";
    Shot(window, "blacksmith-upgrades.png");

    // The target lies about 8.5 units from the stand (6 along x and 6 along z), well beyond the 4
    // at which the loop ends, so the stick stays tilted all the way out. 200 frames is the limit
    // if the player gets stuck.
    for (int i = 0; i < 200 && glm::length(PlayerPosition() - stand->transform()->position()) < 4; ++i) {
        pilot.Steer(PlayerPosition(), stand->transform()->position() + platform::Vector3(6, 0, 6), 0.5f);
        engine.Step(DT);
    }
    pilot.Release();
    ASSERT_TRUE(StepUntil([] { return !Shown(Smith()); }, 100)) << "walking away closes it";
}

// The HUD button opens the inventory: the worn items in their slots, the others in the grid best tier first in
// whole rows of four; tapping a cell wears the item, tapping a slot takes it off; the statistics follow.
TEST_F(InventoryPanelsTest, TheInventoryScreenWearsAndTakesOffItems) {
    const bool window = OpenGameWindow(engine);
    if (window) platform::UiSystem::Get().SetScreenSizeSource(nullptr);
    ASSERT_TRUE(StartWith(0, 0));
    auto* button = platform::Scene::FindObjectOfType<ShowInventoryPanelButton>();
    ASSERT_TRUE(button);
    EXPECT_TRUE(Shown(button)) << "the first level's sword is owned";
    auto* inventory = Game::InventoryDataController();
    // With the wooden sword already owned this makes seven items. One iron sword and both rings
    // end up worn and the skin is not listed, which leaves three swords for the grid.
    for (const char* name : {"CopperRing", "IronSword", "StoneSword", "IronSword", "CopperRing", "MinerSkin"})
        inventory->AddItem(Item(name));
    // the first ring and the iron sword are worn by the pick-up; the rest lie in the bag
    Tap(button, "InventoryButton");
    ASSERT_TRUE(StepUntil([] { return Open(Inventory()); }, 100));
    // Reads the grid as the player sees it: the order on screen is the sibling index, not the
    // order in EquipItems, so the cells are sorted by it. A shown cell without an item gives an
    // empty string.
    auto grid = [] {
        std::vector<std::pair<int, std::string>> cells;
        for (const auto& cell : Inventory()->EquipItems())
            if (Shown(cell.Get()))
                cells.emplace_back(cell->transform()->GetSiblingIndex(),
                                   cell->Item() ? cell->Item()->Config->Name() : "");
        std::sort(cells.begin(), cells.end());
        std::vector<std::string> names;
        for (auto& [index, name] : cells)
            names.push_back(name);
        return names;
    };
    // Three items are filled up to one row of four.
    EXPECT_EQ(grid(), (std::vector<std::string>{"IronSword", "StoneSword", "WoodenSword", ""}))
        << "both rings are worn, the skin is never listed";
    EXPECT_TRUE(Shown(Inventory()->previewImage.Get()));
    EXPECT_TRUE(Inventory()->previewImage->texture) << "the figure on the preview stage";
    Shot(window, "inventory-panel.png");

    auto* health = Player()->GetComponent<PlayerHealthController>();
    InventoryItemButton* wooden = nullptr;
    // Empty cells are shown too, so the item is checked before its config is read.
    for (const auto& cell : Inventory()->EquipItems())
        if (Shown(cell.Get()) && cell->Item() && cell->Item()->Config == Item("WoodenSword")) wooden = cell.Get();
    ASSERT_TRUE(wooden);
    // The cell itself is the tap target, hence its own name.
    Tap(wooden, wooden->gameObject()->Name());
    Steps(2, DT);
    EXPECT_EQ(Equipment()->Equipment.at(InventoryItemType::Weapon)[0]->Config, Item("WoodenSword"))
        << "a tap wears it whatever its tier";
    // The wooden sword leaves the grid and the iron one it replaced comes back, so the number of
    // items stays three.
    EXPECT_EQ(grid(), (std::vector<std::string>{"IronSword", "IronSword", "StoneSword", ""}));

    EquipSlotButton* ringSlot = nullptr;
    // inventorySlot 1 is the second ring slot and matches index 1 of the ring list checked below.
    for (const auto& slot : Inventory()->equipSlots)
        if (slot->itemType == InventoryItemType::Ring && slot->inventorySlot == 1) ringSlot = slot.Get();
    ASSERT_TRUE(ringSlot);
    EXPECT_TRUE(Shown(ringSlot->equipedImage.Get()));
    Tap(ringSlot, ringSlot->gameObject()->Name());
    Steps(2, DT);
    // Taking an item off empties its entry but keeps the entry itself, so index 1 is still valid.
    EXPECT_FALSE(Equipment()->Equipment.at(InventoryItemType::Ring)[1]);
    EXPECT_FALSE(Shown(ringSlot->equipedImage.Get()));
    // The ring is the fourth item and fills the row, so four empty cells follow: eight in all.
    EXPECT_EQ(grid(), (std::vector<std::string>{"IronSword", "IronSword", "StoneSword", "CopperRing", "", "", "", ""}))
        << "a full row gets a row of empty cells";
    // Changing swords and taking off a ring leaves the maximum health as it was.
    EXPECT_EQ(health->MaxHealth(), 100);
    Shot(window, "inventory-panel-after.png");
}

}  // namespace
