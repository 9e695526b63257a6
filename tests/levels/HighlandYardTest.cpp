#include "LevelRoad.h"
#include "ScreenshotSupport.h"
#include "ScriptedAdPresenter.h"
#include "economy/generators/ResourcesGenerator.h"
#include "economy/triggers/SpawnTrigger.h"
#include "economy/triggers/TrashCanTrigger.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/services/KitStandIn.h"
#include "player/units/PlayerMovement.h"
#include "progression/RewardedController.h"
#include "ui/widgets/ResourceGeneratorUIElement.h"

#include <string>
#include <vector>

namespace {

using platform::Vector3;

// The yard pieces of the Highland levels, as the game starts them: a stone pad and a trash can on the first
// level's valley, a stone generator on the third level's shore, and trees and rocks on spawners.
class HighlandYardTest : public LevelRoad {
protected:
    void SetUp() override {
        LevelRoad::SetUp();
        folders.data.Write("kit_settings.json", R"({"rewardedSeconds": 0.2})");
        VxManager::Instance().Kit().Ads().SetPresenter(&presenter);
    }
    template <class T>
    static T* Find() {
        return platform::Scene::FindObjectOfType<T>();
    }
    template <class T>
    static T* Named(const char* name) {
        for (auto* object : platform::Scene::FindObjectsOfType<T>())
            if (object->gameObject()->Name() == name) return object;
        return nullptr;
    }
    static ThingConfig* Kind(const char* name) { return platform::Resources::Load<ThingConfig>(name); }
    static LandscapeZoneConfig* IslandZone(const std::string& key) {
        return platform::Resources::Load<LandscapeZoneConfig>("Configs/Landscape/Highland" + key);
    }
    void StandAt(const Vector3& at, int frames = 3) {
        Player()->GetComponent<PlayerMovement>()->TeleportTo(at);
        Steps(frames, DT);
    }
    ScriptedAdPresenter presenter;
};

// On the first level's valley the pad hands out stone, and the trash can by the stand throws it all away.
TEST_F(HighlandYardTest, TheValleysPadGivesStoneAndTheTrashCanTakesItAway) {
    platform::LogCapture log;
    ASSERT_TRUE(StartGameAt(6));
    ASSERT_EQ(engine.Scenes().ActiveSceneName(), "Highland1");
    ThingConfig* stone = Kind("Things/Stone");
    BackPackController* backpack = Backpack();

    auto* pad = Find<SpawnTrigger>();
    ASSERT_TRUE(pad);
    EXPECT_EQ(pad->thingToSpawn, stone);
    EXPECT_EQ(ZoneOf(pad), IslandZone("Valley"));
    StandAt(pad->transform()->position());
    Steps(static_cast<int>(2 / DT), DT);
    EXPECT_GE(backpack->CountOfThings(stone), 4);

    auto* trash = Find<TrashCanTrigger>();
    ASSERT_TRUE(trash);
    EXPECT_EQ(ZoneOf(trash), IslandZone("Valley"));
    StandAt(trash->transform()->position() + Vector3(1.3f, 0, 0));
    EXPECT_TRUE(StepUntil([&] { return backpack->IsEmpty(); }, 200));
    EXPECT_GT(trash->DroppedThingsCount(), 0);

    // The ridge's trees yield the sawmill's wood; a felled one is replaced.
    auto* trees = Named<MiningZoneSpawner>("Ridge Wood");
    ASSERT_TRUE(trees);
    EXPECT_EQ(ZoneOf(trees), IslandZone("Ridge"));
    EXPECT_EQ(trees->CurrentZones().size(), 5u);
    EXPECT_TRUE(trees->ExpectedThings().contains(Kind("Things/Wood")));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

// On the third level's shore a watched advertisement fills the generator, whose pad hands the stone out; the
// shore's rocks and the peak's trees stand on their spawners.
TEST_F(HighlandYardTest, TheShoresGeneratorPaysStoneForAWatchedAdvertisement) {
    platform::LogCapture log;
    ASSERT_TRUE(StartGameAt(8));
    ASSERT_EQ(engine.Scenes().ActiveSceneName(), "Highland3");
    auto* generator = Find<ResourcesGenerator>();
    ASSERT_TRUE(generator);
    EXPECT_EQ(generator->Config(), Kind("Things/Stone"));
    EXPECT_EQ(ZoneOf(generator), IslandZone("Shore"));
    ResourceGeneratorUIElement* widget = generator->OfferWidget();
    ASSERT_TRUE(widget);

    StandAt(generator->transform()->position() + Vector3(-2.4f, 0, -0.5f), 30);
    EXPECT_GT(widget->mineGroup->alpha(), 0.9f) << "the offer shows";
    RewardedController* rewarded = Game::RewardedController();
    ASSERT_TRUE(
        StepUntil([&] { return rewarded->RewardReady(RewardedController::RewardType::GenerateResources); }, 2000));
    presenter.action = platform::AdAction::Claim;
    widget->OnPressReward();
    ASSERT_TRUE(StepUntil([&] { return !rewarded->IsShowing(); }, 2000));
    ASSERT_TRUE(StepUntil([&] { return generator->StoredCount() > 0; }, 200));

    BackPackController* backpack = Backpack();
    StandAt(generator->processingTrigger->transform()->position() - Vector3(0, 0.5f, 0), 2);
    EXPECT_TRUE(StepUntil([&] { return backpack->CountOfThings(Kind("Things/Stone")) >= 3; }, 100));

    auto* rocks = Named<MiningZoneSpawner>("Shore Rocks");
    auto* trees = Named<MiningZoneSpawner>("Peak Wood");
    ASSERT_TRUE(rocks && trees);
    EXPECT_EQ(ZoneOf(rocks), IslandZone("Shore"));
    EXPECT_EQ(ZoneOf(trees), IslandZone("Peak"));
    EXPECT_EQ(rocks->CurrentZones().size(), 5u);
    EXPECT_EQ(trees->CurrentZones().size(), 3u);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

// What the player sees: the sawmill's site on the ridge, not built yet, the ridge's trees beside it, and the
// trash can at work by the stand; the frames go to out/.
TEST_F(HighlandYardTest, ScreenshotsOfTheSawmillSiteTheTreesAndTheTrashCan) {
    if (!OpenGameWindow(engine)) GTEST_SKIP() << "no GL context";
    ASSERT_TRUE(StartGameAt(6));
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    auto* site = Named<BuildableConstruction>("Sawmill Site");
    ASSERT_TRUE(site);
    StandAt(site->transform()->position() + Vector3(1, 0, -3.5f), 30);
    EXPECT_FALSE(site->IsBuilt());
    ASSERT_TRUE(TakeScreenshot(engine, DT, "highland1-sawmill-site.png", pixels, width, height));

    auto* trees = Named<MiningZoneSpawner>("Ridge Wood");
    ASSERT_TRUE(trees);
    StandAt(trees->transform()->position() + Vector3(-1.5f, 0, -1), 30);
    ASSERT_TRUE(TakeScreenshot(engine, DT, "highland1-trees.png", pixels, width, height));

    StandAt(Find<SpawnTrigger>()->transform()->position(), 1);
    Steps(static_cast<int>(4 / DT), DT);
    StandAt(Find<TrashCanTrigger>()->transform()->position() + Vector3(1.3f, 0, 0), 6);
    ASSERT_TRUE(TakeScreenshot(engine, DT, "highland1-trash-can.png", pixels, width, height));
}

}  // namespace
