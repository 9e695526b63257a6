/*
 * Checks two displays that follow the character's timed boosts: the row of HUD icons and the look
 * of the tools in hand. SetUp starts the game services and prepares a character with three boosts
 * in its catalogue, but leaves it inactive. Each test adds its own parts, activates the character
 * and then adds boosts or raises upgrade events. Time is advanced in steps of 0.1 s until boosts
 * expire, and the icons or materials are compared with what should remain.
 */
#include "economy/TestAssets.h"
#include "frame/GameFixture.h"
#include "frame/kit/TovikApp.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Graphic.h"
#include "progression/CharacterUpgradeElement.h"
#include "progression/CharacterUpgradesController.h"
#include "progression/boosts/AspectVisualElement.h"
#include "progression/boosts/AspectsVisualController.h"
#include "progression/boosts/BackpackAspectConfig.h"
#include "progression/boosts/CharacterAspectsController.h"
#include "progression/boosts/EnchantedToolsAspectConfig.h"
#include "progression/boosts/SpeedUpSeveralFactoriesAspectConfig.h"
#include "progression/boosts/ToolVisual.h"
#include "progression/boosts/ToolVisualConfig.h"
#include "progression/boosts/ToolsVisualController.h"

#include <vector>

using namespace platform;
using test_assets::Add;

namespace {

class BoostVisualsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        UseGameResources();
        TovikApp::init();
        Game::Init();
        tools = Add<EnchantedToolsAspectConfig>("Boosts/Tools");
        tools->duration = 60, tools->isInfinite = false;
        backpack = Add<BackpackAspectConfig>("Boosts/Backpack");
        backpack->duration = 60, backpack->isInfinite = false;
        factories = Add<SpeedUpSeveralFactoriesAspectConfig>("Boosts/Factories");
        auto* catalogue = Add<CharacterAspectsConfig>("Boosts/Catalogue");
        catalogue->Configs = {tools, backpack, factories};
        // Stays inactive after SetUp, so that a test can still add and configure components before
        // any of them starts.
        character = GameObject::Create("Player");
        character->SetActive(false);
        aspects = character->AddComponent<CharacterAspectsController>();
        aspects->characterAspects = catalogue;
    }
    // The HUD row from the game's icon template, with pictures for enchanted tools and the backpack only.
    AspectsVisualController* Hud() {
        // Inactive until the template and pictures are set, so the controller never starts without
        // them. The factories boost is left out of aspectsInfo on purpose: the first test needs a
        // boost with no picture.
        GameObject* go = GameObject::Create("BoostIcons");
        go->SetActive(false);
        auto* hud = go->AddComponent<AspectsVisualController>();
        hud->aspectsPrefab = Resources::LoadTemplate("templates/ui/AspectIcon");
        hud->aspectsInfo = {{"tools", AspectType::EnchantedTools, Resources::Load<Sprite>("Sprites/BoostTools")},
                            {"backpack", AspectType::Backpack, Resources::Load<Sprite>("Sprites/BoostBackpack")}};
        go->SetActive(true);
        return hud;
    }
    static float Fill(const platform::Ref<AspectVisualElement>& icon) { return icon->mainImage->fillAmount(); }

    EnchantedToolsAspectConfig* tools = nullptr;
    BackpackAspectConfig* backpack = nullptr;
    SpeedUpSeveralFactoriesAspectConfig* factories = nullptr;
    GameObject* character = nullptr;
    CharacterAspectsController* aspects = nullptr;
};

TEST_F(BoostVisualsTest, HudIconsFollowTheBoostsAndReuseHiddenOnes) {
    character->SetActive(true);
    AspectsVisualController* hud = Hud();
    engine.Step(0.02);
    aspects->AddAspect(AspectType::EnchantedTools, false, false);
    // Cuts the remaining time to half of the configured 60 s, so fill and text can both be checked
    // at 30 s.
    aspects->GetAspectOfType(AspectType::EnchantedTools)->ChangeCurrentDuration(30);
    engine.Step(0.02);
    ASSERT_EQ(hud->Shown().size(), 1u);
    EXPECT_NEAR(Fill(hud->Shown()[0]), 0.5f, 0.01f) << "30 of 60 s left";
    EXPECT_EQ(hud->Shown()[0]->timeText->text(), "00:30");

    // The last argument makes this boost endless although its config says 60 s and not infinite.
    aspects->AddAspect(AspectType::Backpack, false, true);
    LogCapture log;
    aspects->AddAspect(AspectType::UpgradeSeveralFactories, false, false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't find sprite for UpgradeSeveralFactories"));
    // Five seconds leave about 25 s on the tools boost, so both pictured boosts are still running
    // and the missing icon can only be the factories one.
    Steps(50, 0.1);
    ASSERT_EQ(hud->Shown().size(), 2u) << "no picture, no icon";
    EXPECT_FLOAT_EQ(Fill(hud->Shown()[1]), 1) << "an endless boost stays full";
    EXPECT_FALSE(hud->Shown()[1]->timeText->gameObject()->activeSelf());

    // The tools boost runs out: its icon is hidden and kept, then reused.
    Steps(300, 0.1);
    EXPECT_FALSE(aspects->HasAspectOfType(AspectType::EnchantedTools));
    ASSERT_EQ(hud->Shown().size(), 1u);
    ASSERT_EQ(hud->Cached().size(), 1u);
    // Remembered so that the check below can tell a reused icon from a newly made one in the same
    // place.
    AspectVisualElement* hidden = hud->Cached()[0].Get();
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
    aspects->AddAspect(AspectType::EnchantedTools, false, false);
    ASSERT_EQ(hud->Shown().size(), 2u);
    // Index 1, because the backpack moved up to 0 when the tools icon was hidden; a reused icon
    // goes to the end of the row.
    EXPECT_EQ(hud->Shown()[1].Get(), hidden);
    EXPECT_TRUE(hud->Cached().empty());
    aspects->AddAspect(AspectType::EnchantedTools, false, false);
    EXPECT_EQ(hud->Shown().size(), 2u) << "a refresh makes no second icon";

    // The level ends: the endless backpack leaves the set unannounced; its icon stays, full.
    aspects->OnChangeInGameState(GameState::Finished);
    Steps(5, 0.1);
    // Both icons are still listed after the boosts were cleared, so the row must cope with an icon
    // whose boost is no longer in the set.
    EXPECT_EQ(hud->Shown().size(), 2u);
    EXPECT_FLOAT_EQ(Fill(hud->Shown()[0]), 1);
}

TEST_F(BoostVisualsTest, ToolsTakeTheLookOfTheMiningLevelAndStayEnchantedWhileTheBoostRuns) {
    auto* head = Add<ToolVisualConfig>("Tools/Head");
    auto* wooden = Add<Material>("Tools/Wooden");
    auto* stone = Add<Material>("Tools/Stone");
    auto* iron = Add<Material>("Tools/Iron");
    auto* magic = Add<Material>("Tools/Magic");
    auto* extra = Add<Material>("Tools/Extra");
    auto* own = Add<Material>("Tools/Own");
    // The number of materials differs between looks on purpose: the renderer has two slots, while
    // iron brings three materials and the others one.
    head->toolsInfo = {{"w", ToolVisualType::Wooden, {wooden}},
                       {"s", ToolVisualType::Stone, {stone}},
                       {"i", ToolVisualType::Iron, {iron, extra, extra}},
                       {"e", ToolVisualType::Enchanted, {magic}}};
    GameObject* model = GameObject::Create("Pickaxe");
    model->transform()->SetParent(character->transform());
    auto* renderer = model->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterials({wooden, own});
    auto* tool = model->AddComponent<ToolVisual>();
    tool->toolVisualConfig = head;
    auto* visuals = character->AddComponent<ToolsVisualController>();
    visuals->tools = {tool};
    // Each number is the first level that no longer has the look: wooden covers 0 to 2, stone 3 to
    // 5 and iron 6 to 9. From 10 on no entry fits and the last look stays, so level 40 is still
    // iron.
    visuals->toolsLevels = {
        {"w", ToolVisualType::Wooden, 3}, {"s", ToolVisualType::Stone, 6}, {"i", ToolVisualType::Iron, 10}};
    character->SetActive(true);
    engine.Step(0.02);

    CharacterUpgradesController* upgrades = Game::CharacterUpgradesController();
    CharacterUpgradeElement* mining = upgrades->GetUpgrade(UpgradeType::MineExtraChance);
    ASSERT_TRUE(mining);
    struct Case {
        int level;
        ToolVisualType look;
    };
    for (const Case& c :
         {Case{0, ToolVisualType::Wooden}, Case{2, ToolVisualType::Wooden}, Case{3, ToolVisualType::Stone},
          Case{5, ToolVisualType::Stone}, Case{6, ToolVisualType::Iron}, Case{9, ToolVisualType::Iron},
          Case{10, ToolVisualType::Iron}, Case{40, ToolVisualType::Iron}}) {
        // Writing Level directly notifies nobody, so the event is raised by hand for the visuals
        // to look again.
        mining->Level = c.level;
        upgrades->OnUpgradeIncreased.Raise(UpgradeType::MineExtraChance);
        EXPECT_EQ(visuals->ActiveType(), c.look) << "level " << c.level;
    }
    EXPECT_EQ(renderer->sharedMaterials(), (std::vector<Material*>{iron, extra})) << "two slots take two of three";

    mining->Level = 4;
    upgrades->OnUpgradeIncreased.Raise(UpgradeType::MineExtraChance);
    aspects->AddAspect(AspectType::EnchantedTools, false, false);
    EXPECT_EQ(visuals->ActiveType(), ToolVisualType::Enchanted);
    // A look with fewer materials than slots replaces only the first ones. Iron had put extra into
    // slot 1, stone at level 4 changed slot 0 alone, and so did magic; own was lost when iron was
    // applied.
    EXPECT_EQ(renderer->sharedMaterials(), (std::vector<Material*>{magic, extra})) << "the second slot is kept";
    mining->Level = 7;
    upgrades->OnUpgradeIncreased.Raise(UpgradeType::MineExtraChance);
    EXPECT_EQ(visuals->ActiveType(), ToolVisualType::Enchanted) << "the boost keeps its look";
    // 62 s, just past the boost's 60. The level went from 4 to 7 meanwhile, so the result must be
    // iron; a look saved when the boost began would bring back stone.
    Steps(620, 0.1);
    EXPECT_FALSE(aspects->HasAspectOfType(AspectType::EnchantedTools));
    EXPECT_EQ(visuals->ActiveType(), ToolVisualType::Iron) << "the new level's look once the boost ends";

    LogCapture log;
    // toolsInfo has no Gold entry, so there is nothing to apply and an error names the object and
    // the type.
    tool->ChangeVisualType(ToolVisualType::Gold);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cant' find materials for gameobject = Pickaxe, type = Gold"));
    // The type is recorded even though no materials were found, so asking again for the same one
    // returns without a second error.
    tool->ChangeVisualType(ToolVisualType::Gold);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "the missing look counts as applied";
}

}  // namespace
