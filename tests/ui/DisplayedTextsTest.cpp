#include "ScreenshotSupport.h"
#include "TestSupport.h"
#include "platform/core/Json.h"
#include "platform/services/KitStrings.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "quests/QuestRoad.h"
#include "quests/hud/QuestVisualBlock.h"
#include "quests/hud/QuestsPanel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

// Every key of the game's strings table with the number of values its callers fill in.
const std::map<std::string, int> VALUES_FILLED = {
    {"LOADING", 0},
    {"CLEAR_THE_CAMP", 0},
    {"ITEM_WOODEN", 0},
    {"ITEM_STONE", 0},
    {"ITEM_IRON", 0},
    {"ITEM_CRYSTAL", 0},
    {"ITEM_LEATHER", 0},
    {"ITEM_CHAIN", 0},
    {"ITEM_COPPER", 0},
    {"ITEM_MINER", 0},
    {"ITEM_KNIGHT", 0},
    {"ITEM_SWORD", 0},
    {"ITEM_HELMET", 0},
    {"ITEM_ARMOR", 0},
    {"ITEM_PANTS", 0},
    {"ITEM_RING", 0},
    {"ITEM_SHIELD", 0},
    {"ITEM_SKIN", 0},
    {"DAMAGE_TEXT", 0},
    {"HEALTH_TEXT", 0},
    {"MIN", 0},
    {"SEC", 0},
    {"LEVEL_WITH_CURRENT", 1},
    {"DEVICE", 0},
    {"CLOUD", 0},
    {"COLLECT", 0},
    {"BUILD", 0},
    {"EXPLORE", 0},
    {"SHOW_ME_HOW", 0},
    {"BRING_ON_MAIN_CURRENT", 1},
    {"MAX_LEVEL_REACHED", 0},
    {"AD_IN_CURRENT", 1},
    {"ETOOLS_NAME", 0},
    {"ETOOLS_MULTIPLY", 1},
    {"BACKPACK_NAME", 0},
    {"BACKPACK_MULTIPLY", 1},
    {"PIG_NAME", 0},
    {"PIG_MULTIPLY", 1},
    {"FARMERS_NAME", 0},
    {"FARMERS_MULTIPLY", 0},
    {"FACTORIES_NAME", 0},
    {"FACTORIES_MULTIPLY", 0},
    {"X_RES_DROP", 1},
    {"X2_E_SIZE", 1},
    {"MEGA_E_SPEED", 0},
    {"X2_E_FARMERS", 0},
    {"UPGRADE_PANEL", 0},
    {"LVL_CURRENT", 1},
    {"UPGRADE_SLOTS", 0},
    {"CHARACTER_SPEED", 0},
    {"BACKPACK_SIZE", 0},
    {"MINING_RATE", 0},
    {"FACTORY_SPEED", 0},
    {"STORAGE_CAPACITY", 0},
    {"FARMER_BACKPACK", 0},
    {"FARMER_MINING", 0},
    {"CURRENT_SLOTS", 1},
    {"SPEED_WITH_CURRENT", 1},
    {"SLOTS_WITH_CURRENT", 1},
    {"EXTRA_RATE_CURRENT", 1},
    {"AVAILEABLE_ON_CURRENT", 1},
    {"NOT_ENOUGH_MONEY", 0},
    {"NOT_ENOUGH_MONEY_HINT", 0},
    {"PET", 0},
    {"DISMISS", 0},
    {"SELL", 0},
    {"SELL_ANY", 0},
    {"BUY", 0},
    {"UPGRADE", 0},
};

// The numbers of the "{n}" placeholders of a text.
std::set<int> Placeholders(const std::string& text) {
    std::set<int> found;
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        const size_t end = text.find('}', at);
        if (end == std::string::npos) break;
        const std::string inner = text.substr(at + 1, end - at - 1);
        if (!inner.empty() && inner.find_first_not_of("0123456789") == std::string::npos)
            found.insert(std::stoi(inner));
    }
    return found;
}

// Each string has a placeholder for every value its callers fill in and none more, so that the filled text shows
// no brace; a string the table gains needs its callers' count here, and every key the code asks for has a text.
TEST(KitStringsTable, EveryStringHasThePlaceholdersItsCallersFill) {
    std::ifstream file(std::string(BLOCKYARD_SOURCE_DIR) + "/resources/KitStrings.json");
    ASSERT_TRUE(file);
    std::stringstream text;
    text << file.rdbuf();
    auto json = platform::ParseJson(text.str());
    ASSERT_TRUE(json && json->contains("English"));
    const platform::Json& english = (*json)["English"];
    for (auto it = english.begin(); it != english.end(); ++it) {
        const std::string key = it.key();
        ASSERT_TRUE(it.value().is_string()) << key;
        const std::string value = it.value().get<std::string>();
        auto filled = VALUES_FILLED.find(key);
        if (filled == VALUES_FILLED.end()) {
            ADD_FAILURE() << key << " is not in the table of values filled";
            continue;
        }
        std::set<int> expected;
        for (int i = 0; i < filled->second; ++i)
            expected.insert(i);
        EXPECT_EQ(Placeholders(value), expected) << key << ": \"" << value << "\"";
        platform::KitStrings::Values values;
        for (int i = 0; i < filled->second; ++i)
            values[static_cast<size_t>(i)] = "v";
        EXPECT_EQ(platform::KitStrings::Substitute(value, values).find('{'), std::string::npos) << key;
    }
    for (const auto& [key, count] : VALUES_FILLED)
        EXPECT_TRUE(english.contains(key)) << key << " has no text";
}

class LevelTextsTest : public QuestRoad, public ::testing::WithParamInterface<int> {
protected:
    LevelTextsTest() { standInHud = false; }
};

// Every quest of a building level in turn on the level's HUD: no text on screen shows a brace, the progress never
// reads past the goal, and the quest's line fits its bar on one line. The HUD of the delivery with the longest line
// goes to out/.
TEST_P(LevelTextsTest, EveryQuestReadsWithoutBracesAndFitsItsBar) {
    const bool window = OpenGameWindow(engine);
    if (window) platform::UiSystem::Get().SetScreenSizeSource(nullptr);
    ASSERT_TRUE(StartGameAt(GetParam()));
    ASSERT_TRUE(QuestsReady());
    QuestVisualBlock* block = platform::Scene::FindObjectOfType<QuestsPanel>(true)->activeBlock.Get();
    size_t longest = 0;
    for (int shown = 0; shown < 80 && !Quests()->AllQuestsDone(); ++shown) {
        ASSERT_TRUE(
            StepUntil([&] { return Quests()->ActiveQuest() && block->ActiveQuest() == Quests()->ActiveQuest(); }, 200));
        BaseQuest* active = Quests()->ActiveQuest();
        Steps(10, DT);
        SCOPED_TRACE(Describe(*active));
        for (platform::Text* text : platform::Scene::FindObjectsOfType<platform::Text>())
            EXPECT_EQ(text->text().find('{'), std::string::npos)
                << text->gameObject()->Name() << ": \"" << text->text() << "\"";
        const std::string progress = block->progressText->text();
        const size_t slash = progress.find('/');
        ASSERT_NE(slash, std::string::npos) << progress;
        EXPECT_LE(std::stoi(progress.substr(0, slash)), std::stoi(progress.substr(slash + 1))) << progress;

        platform::Text* line = block->questDescription.Get();
        const auto& font = platform::UiSystem::Get().Font();
        const float width = line->rectTransform()->rect().width;
        const auto lines = line->Layout(width, font);
        EXPECT_EQ(lines.size(), 1u) << line->text();
        EXPECT_LE(lines.front().width, width) << line->text();

        if (window && line->text().size() > longest && dynamic_cast<PutResourcesOnMainBuildingQuest*>(active)) {
            longest = line->text().size();
            std::vector<unsigned char> pixels;
            int w = 0, h = 0;
            EXPECT_TRUE(
                TakeScreenshot(engine, DT, "level" + std::to_string(GetParam()) + "-delivery-hud.png", pixels, w, h));
        }
        active->FinishImmideatelly();
        ASSERT_TRUE(StepUntil([&] { return Quests()->ActiveQuest() != active; }, 300));
    }
    EXPECT_TRUE(Quests()->AllQuestsDone());
}

// The building levels of both biomes, by their index in the level list.
INSTANTIATE_TEST_SUITE_P(BuildingLevels, LevelTextsTest, ::testing::Values(0, 1, 3, 4, 6, 7, 8, 10));

}  // namespace
