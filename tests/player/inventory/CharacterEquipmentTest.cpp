/*
 * Checks how a character's equipment controller fills its slots, sums stats and upgrades items, on
 * a slot layout and items made in code. SetUp builds the controller on that small layout, Make
 * creates items of a chosen tier and characteristics, and Wear puts them into given slots as a
 * starting state. The slot tests then compare views that must agree: the controller's slot lists,
 * the EquippedSlot kept on the items, and the events and log lines raised. Items are shared
 * pointers, so comparing them tells two items of equal tier apart.
 */
#include "economy/TestAssets.h"
#include "frame/GameFixture.h"
#include "frame/money/PlayerMoneyController.h"
#include "platform/core/GameObject.h"
#include "player/inventory/CharacterEquipmentController.h"
#include "player/inventory/InventoryEquipmentConfig.h"
#include "player/inventory/InventoryItemConfigBase.h"
#include "player/inventory/InventoryItemsMap.h"

#include <string>
#include <vector>

namespace {

// A character with one weapon slot and two ring slots, and items of given tiers.
class CharacterEquipmentTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        InitGameOnAuthoredResources();
        auto* layout = test_assets::Add<InventoryEquipmentConfig>("TestLayout");
        // Ring is listed twice on purpose, with 2 and then 3 slots, so the slot count shows which
        // entry was used.
        layout->allowedEquipments = {{"weapon", InventoryItemType::Weapon, 1},
                                     {"rings", InventoryItemType::Ring, 2},
                                     {"again", InventoryItemType::Ring, 3}};
        platform::LogCapture log;
        platform::GameObject* go = platform::GameObject::Create("Character");
        // The object stays inactive while the component is added, so that the layout is already
        // assigned when activation lets the controller read it. Adding the component to an active
        // object would run its start-up code without a layout.
        go->SetActive(false);
        equipment = go->AddComponent<CharacterEquipmentController>();
        equipment->inventoryEquipmentConfig = layout;
        go->SetActive(true);
        // The capture ends with SetUp, so the result is kept in a field for the test that asks for
        // it.
        duplicateLogged = log.Contains(platform::LogLevel::Error, "Dublicates of Ring");
    }
    InventoryItemPtr Make(InventoryItemType type, int tier, std::vector<CharacteristicsInfo> base = {},
                          std::vector<ItemCharacteristics> levels = {}) {
        // The running number gives every item a config with its own name, so two items from Make
        // never share one.
        auto* config = test_assets::Add<InventoryItemConfigBase>("Item" + std::to_string(++made));
        config->ItemType = type;
        config->Tier = tier;
        config->BaseCharacteristics.Characteristics = std::move(base);
        config->LevelsCharacteristics = std::move(levels);
        // A new item starts unworn and at level -1, which means its base characteristics apply;
        // level 0 is the first upgrade.
        return std::make_shared<InventoryItem>(config, int8_t{-1}, -1);
    }
    // Fills the kind's slots with items of the tiers; a tier below 0 leaves the slot empty.
    std::vector<InventoryItemPtr> Wear(InventoryItemType type, const std::vector<int>& tiers) {
        std::vector<InventoryItemPtr> worn;
        for (size_t i = 0; i < tiers.size(); ++i) {
            // The null keeps the returned list in step with the slots, so index i is both the slot
            // and the starting item.
            worn.push_back(tiers[i] < 0 ? nullptr : Make(type, tiers[i]));
            // Both flags are off so that the item lands exactly in slot i. With the auto slot,
            // tiers {-1, 1} would put the only ring into slot 0.
            if (worn.back()) equipment->EquipItemInSlot(worn.back(), int8_t(i), false, false);
        }
        return worn;
    }

    CharacterEquipmentController* equipment = nullptr;
    bool duplicateLogged = false;
    int made = 0;
};

TEST_F(CharacterEquipmentTest, TheSlotsComeFromTheLayoutADuplicateKindLogged) {
    EXPECT_TRUE(duplicateLogged);
    EXPECT_EQ(equipment->Equipment.at(InventoryItemType::Weapon).size(), 1u);
    EXPECT_EQ(equipment->Equipment.at(InventoryItemType::Ring).size(), 2u) << "the first entry of a kind counts";
    EXPECT_FALSE(equipment->Equipment.count(InventoryItemType::Helmet));
}

// Where an item goes: the first empty slot, else the lowest tier not above its own (the later of equal ones);
// with equipBest nowhere when every slot is better. An item is never worn in two slots.
TEST_F(CharacterEquipmentTest, EquipTable) {
    // The markers are negative so that 0 and up stay free for indices of starting items.
    enum Which { Empty = -1, New = -2 };  // else the index of an item worn at the start
    struct Case {
        const char* name;
        InventoryItemType type;
        std::vector<int> tiers;  // at the start; -1 empty
        // For example -10 is the starting item 0 and -11 the starting item 1. The offset keeps
        // these codes apart from the -1 that marks an empty slot in tiers.
        int newTier;             // the item equipped; below 0 the worn item of that index, -(index + 10)
        int slotId;
        bool useAutoSlot, equipBest;
        std::vector<int> after;       // per slot: New, Empty or a starting index
        int newSlot;                  // the equipped item's EquippedSlot after
        // Entries for an empty starting slot or for the equipped item itself are placeholders: the
        // check skips them.
        std::vector<int> startSlots;  // the starting items' EquippedSlot after
        int events;
    };
    const InventoryItemType W = InventoryItemType::Weapon, R = InventoryItemType::Ring;
    // Reading one row: rings {2, 1} with a new tier 2 and the auto slot. No slot is empty and
    // neither ring is above 2, so the tier 1 ring in slot 1 goes; slot 0 keeps item 0, the new
    // ring gets slot 1 and the replaced one gets -1.
    const std::vector<Case> cases = {
        {"a lower tier with equipBest stays unworn", W, {3}, 2, 0, true, true, {0}, -1, {0}, 0},
        {"a lower tier with the auto slot only replaces", W, {3}, 2, 0, true, false, {New}, 0, {-1}, 1},
        {"an equal tier replaces with equipBest", W, {3}, 3, 0, true, true, {New}, 0, {-1}, 1},
        {"the lowest tier not above it", R, {2, 1}, 2, 0, true, true, {0, New}, 1, {0, -1}, 1},
        {"the later of equal tiers", R, {1, 1}, 2, 0, true, true, {0, New}, 1, {0, -1}, 1},
        {"an empty slot first", R, {-1, 1}, 1, 0, true, true, {New, 1}, 0, {-1, 1}, 1},
        {"every ring better", R, {3, 3}, 1, 0, true, true, {0, 1}, -1, {0, 1}, 0},
        {"a worn ring moved to the other slot leaves its old one",
         R,
         {1, -1},
         -10,
         1,
         false,
         false,
         {Empty, 0},
         1,
         {1, -1},
         1},
        {"a worn ring moved over another", R, {1, 2}, -10, 1, false, false, {Empty, 0}, 1, {1, -1}, 1},
        {"a worn ring equipped again stays", R, {1, -1}, -10, 0, true, true, {0, Empty}, 0, {0, -1}, 1},
        {"a slot beyond the kind", W, {-1}, 2, 2, false, false, {Empty}, -1, {-1}, 1},
        {"a negative slot unequips", R, {1, 2}, -11, -1, false, false, {0, Empty}, -1, {0, -1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one controller, so what the previous row left is wiped first; otherwise
        // the auto slot would choose among leftovers. Writing the slots directly goes past the
        // controller's own unequip path.
        for (auto& [kind, slots] : equipment->Equipment)
            for (auto& slot : slots)
                slot = nullptr;
        std::vector<InventoryItemPtr> start = Wear(c.type, c.tiers);
        // Undoes the code of newTier: -11 gives 11 - 10 = 1, the second starting item. Such a row
        // must name a slot that is not empty at the start, as the item is dereferenced below.
        InventoryItemPtr item = c.newTier >= 0 ? Make(c.type, c.newTier) : start[size_t(-c.newTier - 10)];
        int events = 0;
        // Subscribed after Wear, so that only the call under test is counted and not the equipping
        // of the starting items.
        auto subscription = equipment->OnItemEquiped.Subscribe([&] { ++events; });
        platform::LogCapture log;
        equipment->EquipItemInSlot(item, int8_t(c.slotId), c.useAutoSlot, c.equipBest);
        const auto& slots = equipment->Equipment.at(c.type);
        // Fatal on a mismatch, because the loop below indexes the expected list by the slot
        // number.
        ASSERT_EQ(slots.size(), c.after.size());
        for (size_t i = 0; i < slots.size(); ++i) {
            const InventoryItemPtr expected = c.after[i] == New     ? item
                                              : c.after[i] == Empty ? nullptr
                                                                    : start[size_t(c.after[i])];
            EXPECT_EQ(slots[i], expected) << "slot " << i;
        }
        for (size_t i = 0; i < start.size(); ++i)
            if (start[i] && start[i] != item) {
                EXPECT_EQ(start[i]->EquippedSlot, c.startSlots[i]) << "item " << i;
            }
        EXPECT_EQ(item->EquippedSlot, c.newSlot);
        EXPECT_EQ(events, c.events);
        // Only the row with slot 2 on the single weapon slot gets here, which is why the message
        // can hold a fixed 2. A new row with another slot out of range needs its own text.
        if (c.slotId >= int(c.tiers.size())) {
            EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Incorrect item slot 2!"));
        }
    }
}

// The stats sum the worn items' characteristics at their levels; upgrading pays for a worn item only.
TEST_F(CharacterEquipmentTest, StatsSumTheWornItemsAndOnlyAWornItemIsUpgraded) {
    using T = ItemCharacteristicsType;
    EXPECT_TRUE(equipment->EquipmentStats.empty());
    // The two levels cost 50 and 70. Armor is only in the base and Range only in the last level,
    // so the sums show which list each value came from.
    auto sword = Make(InventoryItemType::Weapon, 1, {{"", T::Damage, 10}, {"", T::Armor, 3}},
                      {{50, {{"", T::Damage, 12}}}, {70, {{"", T::Damage, 15}, {"", T::Range, 2}}}});
    auto ring = Make(InventoryItemType::Ring, 1, {{"", T::Damage, 5}});
    equipment->EquipItemInSlot(sword, 0, true, true);
    equipment->EquipItemInSlot(ring, 0, true, true);
    // Damage is the sword's 10 plus the ring's 5. The whole map is compared, so a type that no
    // worn item has must be absent.
    EXPECT_EQ(equipment->EquipmentStats, (std::map<T, float>{{T::Damage, 15}, {T::Armor, 3}}));

    auto* money = Game::PlayerMoneyController();
    money->AddMoney(100, "test", false);
    // Its upgrade costs 50 and 100 is there, so a refusal can only come from the item not being
    // worn.
    auto spare = Make(InventoryItemType::Weapon, 1, {}, {{50, {}}});
    int upgraded = 0;
    auto subscription = equipment->OnItemUpgraded.Subscribe([&] { ++upgraded; });
    equipment->UpgradeItem(spare);
    EXPECT_EQ(spare->Level, -1);
    EXPECT_EQ(upgraded, 0);
    equipment->UpgradeItem(sword);
    EXPECT_EQ(sword->Level, 0);
    EXPECT_EQ(money->MoneyCount(), 50);
    // Level 0 replaces the sword's 10 with 12, plus the ring's 5; Armor 3 still comes from the
    // base.
    EXPECT_EQ(equipment->EquipmentStats, (std::map<T, float>{{T::Damage, 17}, {T::Armor, 3}}));
    // 50 is left after the first upgrade, so both of these calls fail on the price of 70.
    equipment->UpgradeItem(sword);
    equipment->UpgradeItem(sword);
    EXPECT_EQ(sword->Level, 0) << "70 is more than is left";
    EXPECT_EQ(upgraded, 3) << "raised even when not affordable";
    // This makes 150, enough for the second level: Damage becomes 15 + 5 = 20 and Range appears.
    // With no level left after it, the price reads -1.
    money->AddMoney(100, "test", false);
    equipment->UpgradeItem(sword);
    EXPECT_EQ(sword->Level, 1);
    EXPECT_TRUE(sword->MaxLevelReached());
    EXPECT_EQ(sword->GetUpgradePrice(), -1);
    EXPECT_EQ(equipment->EquipmentStats, (std::map<T, float>{{T::Damage, 20}, {T::Range, 2}, {T::Armor, 3}}));
}

// Rebuilding from stored slots: the later of two claims wins, a slot beyond the kind is logged and unworn.
TEST_F(CharacterEquipmentTest, InitializeWearsTheStoredSlots) {
    InventoryItemsMap items;
    auto a = Make(InventoryItemType::Ring, 1), b = Make(InventoryItemType::Ring, 1),
         c = Make(InventoryItemType::Weapon, 1);
    // The slots are set on the items by hand, as stored data would have them, without the
    // controller knowing. Both rings claim slot 1, and the weapon claims slot 2 of a kind that has
    // one slot.
    a->EquippedSlot = 1;
    b->EquippedSlot = 1;
    c->EquippedSlot = 2;
    items.Ensure(a->Config).push_back(a);
    items.Ensure(b->Config).push_back(b);
    items.Ensure(c->Config).push_back(c);
    platform::LogCapture log;
    int initialized = 0;
    auto subscription = equipment->OnInitialized.Subscribe([&] { ++initialized; });
    equipment->Initialize(items);
    EXPECT_TRUE(equipment->IsInitialized);
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(equipment->Equipment.at(InventoryItemType::Ring)[1], b);
    // The ring that lost its place must not go on claiming a slot that holds another item.
    EXPECT_EQ(a->EquippedSlot, -1);
    EXPECT_EQ(c->EquippedSlot, -1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Incorrect item slot 2!"));
}

// The characteristics of a level: every type from the highest level at or below it that has it, else the base.
TEST_F(CharacterEquipmentTest, CharacteristicsPerLevel) {
    using T = ItemCharacteristicsType;
    auto item = Make(InventoryItemType::Weapon, 1, {{"", T::Damage, 10}, {"", T::Armor, 3}},
                     {{100, {{"", T::Damage, 12}}}, {100, {{"", T::Damage, 15}, {"", T::Range, 2}}}});
    // Returns pairs in the order given, so the checks below cover the order of the types as well
    // as the values.
    auto values = [&](int level) {
        std::vector<std::pair<T, float>> out;
        for (const auto& info : item->GetCharacteristics(level))
            out.emplace_back(info.Type, info.Value);
        return out;
    };
    using V = std::vector<std::pair<T, float>>;
    EXPECT_EQ(values(-1), (V{{T::Damage, 10}, {T::Armor, 3}}));
    EXPECT_EQ(values(0), (V{{T::Damage, 12}, {T::Armor, 3}}));
    // The level's own types come first, then those it lacks: 15 hides both 12 and 10, and Armor is
    // taken from the base.
    EXPECT_EQ(values(1), (V{{T::Damage, 15}, {T::Range, 2}, {T::Armor, 3}}));
    platform::LogCapture log;
    // Level 5 is past the last index 1, so the values of level 1 are returned and the error is
    // logged.
    EXPECT_EQ(values(5), values(1));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Error with level while trying take characteristiscs 5"));
}

}  // namespace
