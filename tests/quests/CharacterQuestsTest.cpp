/*
 * Runs the buy-item and upgrade quests from their authored assets against a started level. Each
 * test stores prefs, starts the game, has Make turn a config into one quest, then either plays
 * through the game's controllers or looks at the quest straight away. Prefs go in before the
 * start, so the level comes up with them in place. The chains list is shared between a test and
 * Make, so what a test puts there can stop a config from generating.
 */
#include "frame/GameConfig.h"
#include "levels/LevelRoad.h"
#include "player/AllInventoryItemsConfig.h"
#include "player/InventoryDataController.h"
#include "player/inventory/InventoryItemConfigBase.h"
#include "progression/CharacterUpgradesController.h"
#include "quests/QuestsChain.h"
#include "quests/configs/BuyInventoryItemQuestConfig.h"
#include "quests/configs/UpgradeCharacteristicsQuestConfig.h"
#include "quests/kinds/BuyInventoryItemQuest.h"
#include "quests/kinds/UpgradeCharacteristicsQuest.h"

#include <memory>
#include <string>

namespace {

// The buy-item and upgrade quests of the authored tables, made on the second level as the game starts it: done at
// once when the goal is already met, else when the player reaches it.
class CharacterQuestsTest : public LevelRoad {
protected:
    // Returns whether the level started, which callers assert before touching Game. The index
    // counts from zero, so 1 is the second level.
    bool StartWith(int money) {
        platform::Prefs::SetInt("Fpsfmnk", money);
        return StartGameAt(1);
    }
    // Used after StartWith, since it goes through the running game's config. The tests compare the
    // returned pointer itself, so TargetItem has to be the very same config object.
    static InventoryItemConfigBase* Item(const char* name) {
        return Game::GameConfig()->AllInventoryConfig->GetItem(name);
    }
    // Null stands for every way of getting no quest: asset not found, config refusing, no list, or
    // a list whose size is not one. Tests that expect a refusal rely on this.
    template <class Config>
    std::shared_ptr<BaseQuest> Make(const char* asset) {
        auto* config = platform::Resources::Load<Config>(asset);
        if (!config) return nullptr;
        QuestGenerationData data;
        // Points at the fixture's list rather than a copy, so a chain pushed by the test is seen
        // by the next Make.
        data.QuestChains = &chains;
        if (!config->AbleGenerateQuest(data)) return nullptr;
        auto quests = config->GenerateQuestImpl(data);
        if (!quests || quests->size() != 1) return nullptr;
        std::shared_ptr<BaseQuest> quest = quests->front();
        // The done-at-once tests read IsCompleted right after Make, without activating the quest,
        // so this call has to come before the return.
        quest->OnAllQuestsInitialized();
        return quest;
    }
    // Wears the item from the start, as an earlier level left it.
    static void StoreWorn(const std::string& name) {
        platform::Prefs::SetInt("allkskscntxt", 1);
        platform::Prefs::SetString("_dddctvNd_0", name);
        // The item's name is part of the key: IronHelmet gives _cnt_IronHelmet here, then
        // _eq_IronHelmet_0 and _lv_IronHelmet_0.
        platform::Prefs::SetInt("_cnt_" + name, 1);
        platform::Prefs::SetInt("_eq_" + name + "_0", 0);
        platform::Prefs::SetInt("_lv_" + name + "_0", -1);
    }

    QuestChainList chains;
};

TEST_F(CharacterQuestsTest, TheBuyQuestWantsItsItemOrAnEqualTierOfItsKind) {
    ASSERT_TRUE(StartWith(200));
    auto quest = Make<BuyInventoryItemQuestConfig>("Configs/Quests/BuyInventoryItem");
    ASSERT_TRUE(quest);
    auto* buy = dynamic_cast<BuyInventoryItemQuest*>(quest.get());
    EXPECT_EQ(buy->TargetItem(), Item("LeatherCap")) << "the second level's row";
    EXPECT_EQ(quest->GetDescription(), "Buy <color=#b24ac8>Leather helmet");
    EXPECT_EQ(quest->GetQuestIcon(), "Sprites/Items/LeatherCap");
    EXPECT_FALSE(quest->IsCompleted());
    EXPECT_FALSE(quest->NeedSkipOnShow()) << "the forge stands in this level";
    ASSERT_TRUE(quest->GetQuestTarget());

    quest->SetIsActive(true);
    Game::InventoryDataController()->BuyItem(Item("WoodenShield"));
    EXPECT_FALSE(quest->IsCompleted()) << "another kind";
    Game::InventoryDataController()->BuyItem(Item("LeatherCap"));
    EXPECT_TRUE(quest->IsCompleted());

    // one buy quest per level; a row the forge does not sell by then makes none
    auto chain = std::make_shared<QuestsChain>();
    chain->Quests.push_back(quest);
    chains.push_back(chain);
    EXPECT_FALSE(Make<BuyInventoryItemQuestConfig>("Configs/Quests/BuyInventoryItem"));
    // Emptied so that the next refusal can only come from the edited row, not from the quest
    // already in a chain.
    chains.clear();
    auto* config = platform::Resources::Load<BuyInventoryItemQuestConfig>("Configs/Quests/BuyInventoryItem");
    // A copy of the authored rows. Make loads the same asset path and must see the edit below, so
    // the change is to a shared object and has to be undone at the end.
    auto rows = config->levelsInfo;
    // Row level 2 matches StartGameAt(1), so this row is the one picked; the helmet is sold from
    // level 6, hence the refusal and the logged error.
    config->levelsInfo = {{2, Item("IronHelmet")}};
    platform::LogCapture log;
    EXPECT_FALSE(Make<BuyInventoryItemQuestConfig>("Configs/Quests/BuyInventoryItem"));
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Error, "Items IronHelmet level 2 not suits for quest! It should be from 6"));
    config->levelsInfo = rows;
}

TEST_F(CharacterQuestsTest, TheBuyQuestIsDoneAtOnceWhenABetterItemOfItsKindIsWorn) {
    StoreWorn("IronHelmet");
    ASSERT_TRUE(StartWith(0));
    auto quest = Make<BuyInventoryItemQuestConfig>("Configs/Quests/BuyInventoryItem");
    ASSERT_TRUE(quest);
    EXPECT_TRUE(quest->IsCompleted());
}

TEST_F(CharacterQuestsTest, TheUpgradeQuestWantsItsLevelAndWaitsForTheMoney) {
    ASSERT_TRUE(StartWith(30));
    auto quest = Make<UpgradeCharacteristicsQuestConfig>("Configs/Quests/UpgradeCharacteristics");
    ASSERT_TRUE(quest);
    EXPECT_FALSE(quest->IsCompleted());
    EXPECT_EQ(quest->GetDescription(), "Upgrade <color=#b24ac8>Walking speed");
    EXPECT_TRUE(quest->NeedSkipOnShow()) << "the next speed level costs 50";
    // 30 + 20 is exactly the 50 the next speed level costs, so this also pins that having just
    // enough counts as enough.
    Game::PlayerMoneyController()->AddMoney(20, "test", false);
    EXPECT_FALSE(quest->NeedSkipOnShow());
    quest->SetIsActive(true);
    ASSERT_TRUE(Game::CharacterUpgradesController()->UpgradeCharacteristics(UpgradeType::Speed, true));
    EXPECT_TRUE(quest->IsCompleted());
}

TEST_F(CharacterQuestsTest, TheUpgradeQuestIsDoneAtOnceWhenTheLevelIsReached) {
    platform::Prefs::SetInt("pgrdSpeed_lvsl", 2);
    // With no money, completion can only come from the speed level stored above.
    ASSERT_TRUE(StartWith(0));
    auto quest = Make<UpgradeCharacteristicsQuestConfig>("Configs/Quests/UpgradeCharacteristics");
    ASSERT_TRUE(quest);
    EXPECT_TRUE(quest->IsCompleted());
}

}  // namespace
