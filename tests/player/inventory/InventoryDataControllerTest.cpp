#include "frame/GameConfig.h"
#include "frame/GameFixture.h"
#include "frame/PlayerData.h"
#include "frame/money/PlayerMoneyController.h"
#include "platform/core/Prefs.h"
#include "player/AllInventoryItemsConfig.h"
#include "player/AutoEquipmentConfig.h"
#include "player/InventoryDataController.h"
#include "player/inventory/InventoryItemConfigBase.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// The player's inventory as Game::Init makes it on the authored catalogue, from what the store holds.
class InventoryDataControllerTest : public GameFixture {
protected:
    InventoryDataController* Start() {
        InitGameOnAuthoredResources();
        return Game::InventoryDataController();
    }
    static InventoryItemConfigBase* Item(const char* name) {
        return Game::GameConfig()->AllInventoryConfig->GetItem(name);
    }
    // Every owned item as (name, slot, level), in store order.
    static std::vector<std::tuple<std::string, int, int>> Owned() {
        std::vector<std::tuple<std::string, int, int>> out;
        for (const auto& entry : Game::InventoryDataController()->AllPlayerItems.Entries())
            for (const auto& item : entry.items)
                out.emplace_back(entry.config->Name(), item->EquippedSlot, item->Level);
        return out;
    }
    static void Store(int index, const std::string& name, std::vector<std::pair<int, int>> items) {
        platform::Prefs::SetString("_dddctvNd_" + std::to_string(index), name);
        platform::Prefs::SetInt("_cnt_" + name, int(items.size()));
        for (size_t j = 0; j < items.size(); ++j) {
            platform::Prefs::SetInt("_eq_" + name + "_" + std::to_string(j), items[j].first);
            platform::Prefs::SetInt("_lv_" + name + "_" + std::to_string(j), items[j].second);
        }
    }
    using Owned_ = std::vector<std::tuple<std::string, int, int>>;
};

// A first start grants the first level's sword, worn; AddItem stores it unworn at once, and the next save
// stores the slot the grant gave it, in the stored form of the keys.
TEST_F(InventoryDataControllerTest, AFirstStartGrantsTheFirstLevelsSwordAndStoresItInTheKeysForm) {
    InventoryDataController* inventory = Start();
    ASSERT_TRUE(inventory);
    EXPECT_EQ(Owned(), (Owned_{{"WoodenSword", 0, -1}}));
    EXPECT_EQ(platform::Prefs::GetInt("allkskscntxt", -5), 1);
    EXPECT_EQ(platform::Prefs::GetString("_dddctvNd_0"), "WoodenSword");
    EXPECT_EQ(platform::Prefs::GetInt("_cnt_WoodenSword", -5), 1);
    EXPECT_EQ(platform::Prefs::GetInt("_eq_WoodenSword_0", -5), -1);
    EXPECT_EQ(platform::Prefs::GetInt("_lv_WoodenSword_0", -5), -1);
    inventory->Save();
    EXPECT_EQ(platform::Prefs::GetInt("_eq_WoodenSword_0", -5), 0);
}

// What a save writes, a new process reads back: entries, order, slots and levels, and an entry whose list is
// empty, which still blocks the grant of its kind.
TEST_F(InventoryDataControllerTest, TheStoreReadsBackWhatASaveWrote) {
    platform::Prefs::SetInt("allkskscntxt", 3);
    Store(0, "CopperRing", {{1, 0}, {-1, -1}});
    Store(1, "StoneSword", {});
    Store(2, "LeatherTunic", {{0, 1}});
    Start();
    EXPECT_EQ(Owned(), (Owned_{{"CopperRing", 1, 0}, {"CopperRing", -1, -1}, {"LeatherTunic", 0, 1}}));
    EXPECT_EQ(Game::InventoryDataController()->AllPlayerItems.Size(), 3u) << "the empty entry is kept";
    EXPECT_FALSE(Game::InventoryDataController()->Contains(Item("StoneSword")));

    platform::Prefs::DeleteAll();
    Game::InventoryDataController()->Save();
    Game::InventoryDataController()->Load();
    EXPECT_EQ(Owned(), (Owned_{{"CopperRing", 1, 0}, {"CopperRing", -1, -1}, {"LeatherTunic", 0, 1}}));
    EXPECT_EQ(platform::Prefs::GetInt("_cnt_StoneSword", -5), 0);
}

// Bad stored data is logged and skipped; the rest loads.
TEST_F(InventoryDataControllerTest, BadStoredEntriesAreLoggedAndTheRestLoads) {
    platform::LogCapture log;
    platform::Prefs::SetInt("allkskscntxt", 6);
    Store(0, "CopperRing", {{0, -1}});
    Store(1, "RustyAxe", {{0, -1}});
    platform::Prefs::SetString("_dddctvNd_2", "");
    Store(3, "CopperRing", {{0, -1}});
    Store(4, "LeatherTunic", {{300, 7}, {-4, -9}});
    Store(5, "StoneSword", {});
    platform::Prefs::SetInt("_cnt_StoneSword", -3);
    Start();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Item of name RustyAxe are null!"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Name are empty!"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "CopperRing is stored twice"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "the stored slot 300 of LeatherTunic"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "the stored level 7 of LeatherTunic"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "the stored count -3 of _cnt_StoneSword"));
    // The tunic's last level is 1; slots out of a byte are not worn.
    EXPECT_EQ(Owned(), (Owned_{{"CopperRing", 0, -1}, {"LeatherTunic", -1, 1}, {"LeatherTunic", -1, -1}}));

    platform::Prefs::SetInt("allkskscntxt", 2000000000);
    log.Clear();
    Game::InventoryDataController()->Load();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "the stored count 2000000000 of allkskscntxt"));
}

// The auto-equipment table: the last entry at or below the level; a kind the player has an entry of is skipped,
// and only the first item of a kind in one entry is granted.
TEST_F(InventoryDataControllerTest, AutoEquipmentGrantsOnePerKindFromTheLastEntryAtOrBelowTheLevel) {
    InventoryDataController* inventory = Start();
    auto* config = Game::GameConfig()->AutoEquipmentConfig;
    auto saved = config->equipments;
    config->equipments = {{1, {Item("LeatherCap")}},
                          {5, {Item("StoneSword"), Item("IronSword"), Item("LeatherPants")}},
                          {10, {Item("IronPlate")}}};
    struct Case {
        int levelIndex;
        Owned_ granted;
    };
    for (const Case& c : {Case{6, {{"StoneSword", 0, -1}, {"LeatherPants", 0, -1}}}, Case{0, {{"LeatherCap", 0, -1}}},
                          Case{3, {{"LeatherCap", 0, -1}}}}) {
        inventory->SmartClearAllPlayerItems();
        Game::PlayerData()->SetCurrentLevelIndex(c.levelIndex);
        inventory->AutoEquipment();
        EXPECT_EQ(Owned(), c.granted) << "level index " << c.levelIndex;
    }
    config->equipments = {{2, {Item("LeatherCap")}}};
    inventory->SmartClearAllPlayerItems();
    Game::PlayerData()->SetCurrentLevelIndex(0);
    inventory->AutoEquipment();
    EXPECT_TRUE(Owned().empty());
    config->equipments = saved;
}

// The cloud record: the JSON form, entries with no item left out, equality by order, and replacing the
// local items when applied.
TEST_F(InventoryDataControllerTest, TheCloudRecordsFormEqualityAndApplying) {
    InventoryDataController* inventory = Start();
    inventory->AddItem(Item("CopperRing"))->Level = 0;
    inventory->AddItem(Item("StoneSword"));
    inventory->RemoveItem(inventory->GetFirst(Item("StoneSword")));
    const InventorySaveToJson record = inventory->SaveForCloud();
    EXPECT_EQ(record.ToJson(), platform::Json::parse(R"({"items": [{"n": "WoodenSword", "it": [{"s": 0, "l": -1}]},
                                                                   {"n": "CopperRing", "it": [{"s": -1, "l": 0}]}]})"));
    auto back = InventorySaveToJson::FromJson(record.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, record);
    InventorySaveToJson swapped = record;
    std::swap((*swapped.items)[0], (*swapped.items)[1]);
    EXPECT_NE(swapped, record);

    platform::LogCapture log;
    inventory->LoadFromCloud(InventorySaveToJson::FromJson(platform::Json::parse(
        R"({"items": [{"n": "IronSword", "it": [{"s": 0, "l": 1}]}, {"n": "Gone", "it": [{"s": 0, "l": 0}]},
                      {"n": "CopperRing", "it": [{"s": 1, "l": -1}]}, {"n": "CopperRing", "it": [{"s": -1, "l": 0}]}]})")));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "LoadFromJson: Item of name Gone are null!"));
    EXPECT_EQ(Owned(), (Owned_{{"IronSword", 0, 1}, {"CopperRing", 1, -1}, {"CopperRing", -1, 0}}))
        << "replaced, not merged; the weapon kind is owned, so no sword is granted";
    EXPECT_EQ(platform::Prefs::GetString("_dddctvNd_0"), "IronSword") << "saved";
    inventory->LoadFromCloud(InventorySaveToJson::FromJson(platform::Json::parse(R"({"other": 1})")));
    EXPECT_EQ(Owned().size(), 3u) << "a record without items changes nothing";
}

// A cloud record of wrong types or values out of range is refused whole, logged.
TEST_F(InventoryDataControllerTest, ACloudRecordOfWrongTypesIsRefusedWhole) {
    Start();
    for (const char* text : {R"({"items": {"n": "CopperRing"}})", R"({"items": [{"n": 5, "it": []}]})",
                             R"({"items": [{"n": "CopperRing", "it": [{"s": "0", "l": 0}]}]})",
                             R"({"items": [{"n": "CopperRing", "it": [{"s": 0, "l": 0}, {"s": 200, "l": 0}]}]})",
                             R"({"items": [{"n": "CopperRing", "it": [{"s": 0, "l": -2}]}]})", R"([1, 2])"}) {
        platform::LogCapture log;
        EXPECT_FALSE(InventorySaveToJson::FromJson(platform::Json::parse(text))) << text;
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Inventory: the cloud record")) << text;
    }
}

// Buying takes the price only when the money is there; the developer grant gives one of every item not owned.
TEST_F(InventoryDataControllerTest, BuyingNeedsTheMoneyAndTheDeveloperGrantGivesEveryMissingItem) {
    InventoryDataController* inventory = Start();
    auto* money = Game::PlayerMoneyController();
    int added = 0;
    auto subscription = inventory->OnItemAdded.Subscribe([&](const InventoryItemPtr&) { ++added; });
    money->AddMoney(179, "test", false);
    inventory->BuyItem(Item("StoneSword"));
    EXPECT_FALSE(inventory->Contains(Item("StoneSword")));
    EXPECT_EQ(money->MoneyCount(), 179);
    money->AddMoney(1, "test", false);
    inventory->BuyItem(Item("StoneSword"));
    EXPECT_TRUE(inventory->Contains(Item("StoneSword")));
    EXPECT_EQ(money->MoneyCount(), 0);
    EXPECT_EQ(added, 1);

    inventory->GrantAllItems();
    const auto& all = Game::GameConfig()->AllInventoryConfig->AllItems;
    EXPECT_EQ(added, int(all.size()) - 1) << "the sword and the stone sword were owned";
    for (auto* item : all) {
        ASSERT_TRUE(inventory->Contains(item)) << item->Name();
        EXPECT_EQ(inventory->AllPlayerItems.Find(item)->size(), 1u) << item->Name();
    }
}

}  // namespace
