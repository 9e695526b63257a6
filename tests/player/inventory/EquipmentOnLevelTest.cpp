/*
 * Plays the first level with the authored items and checks that equipment changes reach the
 * player's health, sword and stored data. Items enter through the inventory by grant, gift or
 * purchase, the equipment controller decides what is worn, and the health and sword components
 * show the result. The test is one long sequence in which later numbers depend on earlier steps,
 * ending with a restart that must rebuild the same state from the stored preferences.
 */
#include "frame/GameConfig.h"
#include "levels/LevelRoad.h"
#include "player/AllInventoryItemsConfig.h"
#include "player/InventoryDataController.h"
#include "player/combat/PlayerHealthController.h"
#include "player/combat/WeaponModuleSword.h"
#include "player/inventory/CharacterEquipmentController.h"
#include "player/inventory/InventoryItemConfigBase.h"

namespace {

// The player of the first level as its template makes him: what he wears sets his health and his sword, and
// what he is given or buys he wears when it is better.
class EquipmentOnLevelTest : public LevelRoad {
protected:
    static InventoryItemConfigBase* Item(const char* name) {
        return Game::GameConfig()->AllInventoryConfig->GetItem(name);
    }
    static InventoryDataController* Inventory() { return Game::InventoryDataController(); }
    // The player is looked up on each call rather than kept, so the helpers also work for the
    // player that exists after the restart.
    static CharacterEquipmentController* Equipment() { return Player()->GetComponent<CharacterEquipmentController>(); }
    static PlayerHealthController* Health() { return Player()->GetComponent<PlayerHealthController>(); }
    static WeaponModuleSword* Sword() { return Player()->GetComponent<WeaponModuleSword>(); }
    static InventoryItemConfigBase* Worn(InventoryItemType type, size_t slot = 0) {
        const auto& slots = Equipment()->Equipment.at(type);
        // Null stands for an empty slot as well as for a slot number beyond the kind.
        return slot < slots.size() && slots[slot] ? slots[slot]->Config : nullptr;
    }
};

TEST_F(EquipmentOnLevelTest, WornItemsSetHealthAndTheSwordAndSurviveARestart) {
    ASSERT_TRUE(StartGameAt(0));
    ASSERT_TRUE(Equipment() && Equipment()->IsInitialized);
    EXPECT_EQ(Worn(InventoryItemType::Weapon), Item("WoodenSword")) << "granted on the first level";
    // The default -5 is neither a slot nor the unworn -1, so a missing key cannot pass for a
    // stored value.
    EXPECT_EQ(platform::Prefs::GetInt("_eq_WoodenSword_0", -5), 0) << "stored a frame after the start";
    EXPECT_EQ(Health()->MaxHealth(), 100);
    EXPECT_EQ(Sword()->sectorDamage.AttackDamage, 5);

    Inventory()->AddItem(Item("LeatherTunic"));
    EXPECT_EQ(Worn(InventoryItemType::Armor), Item("LeatherTunic"));
    // The base 100 plus the tunic's 15.
    EXPECT_EQ(Health()->MaxHealth(), 115);
    EXPECT_EQ(Health()->CurrentHealth(), 115) << "refilled outside a monster zone";

    Game::PlayerMoneyController()->AddMoney(500, "test", false);
    Inventory()->BuyItem(Item("StoneSword"));
    EXPECT_EQ(Worn(InventoryItemType::Weapon), Item("StoneSword")) << "a higher tier replaces the sword";
    EXPECT_EQ(Inventory()->GetFirst(Item("WoodenSword"))->EquippedSlot, -1);
    EXPECT_EQ(Sword()->sectorDamage.AttackDamage, 8);
    EXPECT_FLOAT_EQ(Sword()->sectorDamage.AttackRange, 2.2f);
    Inventory()->AddItem(Item("CopperRing"));
    // The second ring goes into the empty second slot instead of replacing its equal.
    Inventory()->AddItem(Item("CopperRing"));
    EXPECT_EQ(Worn(InventoryItemType::Ring, 0), Item("CopperRing"));
    EXPECT_EQ(Worn(InventoryItemType::Ring, 1), Item("CopperRing"));
    EXPECT_EQ(Sword()->sectorDamage.AttackDamage, 10) << "8 and a ring's 1 twice";
    Inventory()->AddItem(Item("WoodenSword"));
    EXPECT_EQ(Worn(InventoryItemType::Weapon), Item("StoneSword")) << "a lower tier is not worn";

    Equipment()->UnequipItem(Inventory()->GetFirst(Item("LeatherTunic")));
    EXPECT_EQ(Health()->MaxHealth(), 100);
    EXPECT_EQ(platform::Prefs::GetInt("_eq_LeatherTunic_0", -5), -1) << "every change is stored";
    // Worn again before the restart, so that the 115 health checked afterwards has to come from
    // the stored slot.
    Equipment()->EquipItemInSlot(Inventory()->GetFirst(Item("LeatherTunic")), 0, true, false);

    // The preferences file is what carries the items and their slots over to the new process.
    ASSERT_TRUE(RestartProcess(folders.data.File("prefs.json")));
    EXPECT_EQ(Worn(InventoryItemType::Weapon), Item("StoneSword"));
    EXPECT_EQ(Worn(InventoryItemType::Armor), Item("LeatherTunic"));
    EXPECT_EQ(Worn(InventoryItemType::Ring, 1), Item("CopperRing"));
    EXPECT_EQ(Health()->MaxHealth(), 115);
    EXPECT_EQ(Sword()->sectorDamage.AttackDamage, 10);
    // The granted sword and the one added later: unworn items are stored too.
    EXPECT_EQ(Inventory()->AllPlayerItems.Find(Item("WoodenSword"))->size(), 2u);
}

}  // namespace
