#include "QuestRoad.h"
#include "frame/GameConfig.h"
#include "frame/devtools/HidenMenu.h"
#include "quests/tutorial/EditorGetResources.h"

namespace {

class EditorGetResourcesTest : public QuestRoad {};

// The developer menu's quest button, in level 1 with the developer panel allowed: the backpack gets what the
// active quest lacks, the quest completes, and the next press fills the next quest's kind less what is carried.
TEST_F(EditorGetResourcesTest, TheMenuButtonFillsTheBackpackWithWhatTheActiveQuestLacks) {
    // The first tutorial's tour (after the first quest) would hold the chain until its Continue is tapped.
    folders.data.Write("kit_remote_config.json", R"({"abInfo": {"shipTutorIndex": 99}})");
    platform::Prefs::SetInt("PP_CLDNX", 0);
    platform::Prefs::SetInt("BMS_CLDKN", 1);
    ::StartGame(engine, "");
    Game::GameConfig()->UseDebugPanel = true;
    engine.Scenes().LoadScene("Init");
    ASSERT_TRUE(StepUntil(InGame, 1000));
    ASSERT_TRUE(QuestsReady());
    AddPanel();
    ASSERT_TRUE(StepUntil([] { return Quests()->ActiveQuest() != nullptr; }, 20));
    BaseQuest* first = Quests()->ActiveQuest();
    ASSERT_EQ(Describe(*first), "CollectResource-Stone 10");
    ASSERT_EQ(Backpack()->CountOfThings(first->ThingConfig()), 0);

    auto* menu = platform::Scene::FindObjectOfType<HidenMenu>(true);
    ASSERT_NE(menu, nullptr);
    menu->SwitchShow();
    auto* tool = platform::Scene::FindObjectOfType<EditorGetResources>();
    ASSERT_NE(tool, nullptr) << "the button is shown with the menu";
    Tap(tool, "QuestThingsButton");
    Steps(2, DT);
    EXPECT_EQ(Backpack()->CountOfThings(first->ThingConfig()), 10);
    EXPECT_TRUE(first->IsCompleted());

    ASSERT_TRUE(StepUntil([&] { return Quests()->ActiveQuest() && Quests()->ActiveQuest() != first; }, 200));
    BaseQuest* second = Quests()->ActiveQuest();
    ASSERT_EQ(Describe(*second), "PutResourcesOnMain-Stone 10");
    Tap(tool, "QuestThingsButton");
    Steps(2, DT);
    EXPECT_EQ(Backpack()->CountOfThings(second->ThingConfig()), 10) << "the ten carried are counted";
    EXPECT_TRUE(tool->gameObject()->activeInHierarchy()) << "the button keeps the tool shown";
}

}  // namespace
