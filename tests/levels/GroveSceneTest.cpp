#include "LevelRoad.h"
#include "ScreenshotSupport.h"
#include "economy/drops/DropItemController.h"
#include "platform/core/Log.h"
#include "world/mining/CompoziteMiningObject.h"
#include "world/mining/DestroyableSpawnTrigger.h"
#include "world/mining/Durability.h"
#include "world/mining/MiningObject.h"
#include "world/mining/MiningZoneDelayPartSpawner.h"
#include "world/mining/MiningZoneInPointsSpawner.h"
#include "world/mining/MiningZoneSpawner.h"

#include <limits>

namespace {

using platform::Vector3;

// The test level of a grove as the game starts it with --scene Grove: trees, rocks and crystals stand on their
// spawners, and a pile of planks stands by the start.
class GroveSceneTest : public LevelRoad {
protected:
    template <class T>
    static T* Named(const char* name) {
        for (auto* spawner : platform::Scene::FindObjectsOfType<T>())
            if (spawner->gameObject()->Name() == name) return spawner;
        return nullptr;
    }
    static MiningZoneSpawner* Trees() { return Named<MiningZoneSpawner>("Tree Grove"); }
    static MiningZoneSpawner* Rocks() { return Named<MiningZoneSpawner>("Rock Field"); }
    // The standing object of a spawner nearest to the player.
    static IMiningObject* Nearest(MiningZoneSpawner* spawner) {
        IMiningObject* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (const auto& entry : spawner->CurrentZones()) {
            IMiningObject* object = entry.MiningObject.Get();
            if (!object) continue;
            const float d = glm::distance(object->SceneObject()->transform()->position(), PlayerPosition());
            if (d < bestDistance) bestDistance = d, best = object;
        }
        return best;
    }
    static Vector3 At(IMiningObject* object) { return object->SceneObject()->transform()->position(); }
    static bool Stands(MiningZoneSpawner* spawner, IMiningObject* object) {
        for (const auto& entry : spawner->CurrentZones())
            if (entry.MiningObject.Get() == object) return true;
        return false;
    }
    void WalkTo(const Vector3& to, int limit = 400) {
        for (int i = 0; i < limit && glm::distance(PlayerPosition(), to) > 0.3f; ++i) {
            pilot.Steer(PlayerPosition(), to, 0.1f);
            engine.Step(DT);
        }
        pilot.Release();
    }
    // Stands beside the object, on the side away from its spawner's other objects, until it is worn out.
    int MineOut(MiningZoneSpawner* spawner, IMiningObject* object, const Vector3& side) {
        WalkTo(At(object) + side);
        int steps = 0;
        while (Stands(spawner, object) && steps < 1000) {
            engine.Step(DT);
            ++steps;
        }
        return steps;
    }
};

TEST_F(GroveSceneTest, ThePlayerFellsATreePartByPartAndBreaksARock) {
    platform::LogCapture logs;
    ASSERT_TRUE(StartGame("Grove"));
    EXPECT_EQ(logs.Count(platform::LogLevel::Error), 0) << "the grove and its models load clean";
    ASSERT_NE(Trees(), nullptr);
    ASSERT_NE(Rocks(), nullptr);
    EXPECT_EQ(Trees()->CurrentZones().size(), 5u);
    EXPECT_EQ(Rocks()->CurrentZones().size(), 5u);
    auto* crystals = platform::Scene::FindObjectOfType<MiningZoneInPointsSpawner>();
    ASSERT_NE(crystals, nullptr);
    EXPECT_TRUE(crystals->CanMine());
    auto* wood = Trees()->ExpectedThings().begin().operator*();
    EXPECT_EQ(wood->Name(), "Wood");

    // The tree's crown goes before its trunk, and a new tree stands when it is felled.
    auto* tree = dynamic_cast<CompoziteMiningObject*>(Nearest(Trees()));
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->ActiveCount(), 2);
    auto* crown = tree->gameObject()->GetComponentsInChildren<MiningObject>()[0];
    auto* trunk = tree->gameObject()->GetComponentsInChildren<MiningObject>()[1];
    ASSERT_EQ(crown->gameObject()->Name(), "Crown");
    WalkTo(At(tree) + Vector3(1.3f, 0, 0));
    Steps(90, DT);  // three hits and a bit
    EXPECT_EQ(tree->ActiveCount(), 1) << "the crown is down";
    EXPECT_EQ(trunk->Durability()->CurrentHealth(), 3);
    const Vector3 felledAt = At(tree);
    const int steps = MineOut(Trees(), tree, Vector3(1.3f, 0, 0));
    EXPECT_LT(steps, 200);
    EXPECT_EQ(Trees()->CurrentZones().size(), 5u) << "replaced at once";
    Steps(50, DT);
    // Six hits, one wood each: what is not picked up yet lies round the tree.
    int lying = 0;
    for (auto* ground : platform::Scene::FindObjectsOfType<DropItemController>())
        for (const auto& tracked : ground->ObservableThings())
            if (tracked.Thing->Config() == wood) ++lying;
    EXPECT_EQ(Backpack()->CountOfThings(wood) + lying, 6);
    WalkTo(felledAt);  // the replacement stands away from the player, so the spot is free
    Steps(25, DT);
    EXPECT_EQ(Backpack()->CountOfThings(wood), 6) << "walking over the spot picks the rest up";

    IMiningObject* rock = Nearest(Rocks());
    ASSERT_NE(rock, nullptr);
    const Vector3 brokenAt = At(rock);
    MineOut(Rocks(), rock, Vector3(-1.3f, 0, 0));
    EXPECT_EQ(Rocks()->CurrentZones().size(), 4u) << "rocks come back by portions";
    WalkTo(brokenAt);
    Steps(25, DT);
    int stone = 0;
    for (const ThingPtr& thing : Backpack()->MyThings())
        if (thing->Config()->Name() == "Stone") ++stone;
    EXPECT_EQ(stone, 4);
    Steps(300, DT);
    EXPECT_EQ(Rocks()->CurrentZones().size(), 5u);
}

// Five of its thirty points go with each plank, 1.5 s apart: six planks, then nothing more.
TEST_F(GroveSceneTest, ThePileFillsTheBackpackOfWhoStandsByIt) {
    ASSERT_TRUE(StartGame("Grove"));
    auto* pile = platform::Scene::FindObjectOfType<DestroyableSpawnTrigger>();
    ASSERT_NE(pile, nullptr);
    const int before = Backpack()->Count();
    WalkTo(pile->transform()->position() + Vector3(0, 0, 1));
    Steps(300, DT);
    EXPECT_EQ(Backpack()->Count(), before + 6);
    EXPECT_EQ(pile->Durability()->CurrentHealth(), 0);
    Steps(100, DT);
    EXPECT_EQ(Backpack()->Count(), before + 6);
}

// What the player sees: the grove standing, then a thinned crown, then a rock in rubble; the frames go to out/.
TEST_F(GroveSceneTest, ScreenshotsOfTheGrove) {
    if (!OpenGameWindow(engine)) GTEST_SKIP() << "no GL context";
    ASSERT_TRUE(StartGame("Grove"));
    Steps(30, DT);
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(TakeScreenshot(engine, DT, "grove-standing.png", pixels, width, height));
    IMiningObject* tree = Nearest(Trees());
    WalkTo(At(tree) + Vector3(1.3f, 0, 0));
    Steps(40, DT);  // one hit: the crown thins
    ASSERT_TRUE(TakeScreenshot(engine, DT, "grove-crown-thin.png", pixels, width, height));
    IMiningObject* rock = Nearest(Rocks());
    WalkTo(At(rock) + Vector3(-1.3f, 0, 0));
    Steps(85, DT);  // three of the rock's four: rubble
    ASSERT_TRUE(TakeScreenshot(engine, DT, "grove-worn.png", pixels, width, height));
}

}  // namespace
