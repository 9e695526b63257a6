#include "LevelRoad.h"
#include "economy/constructions/MainConstructionBuilder.h"
#include "economy/things/Thing.h"
#include "economy/things/ThingsPositionManager.h"
#include "platform/anim/Animator.h"
#include "player/units/CharacterAnimatorController.h"
#include "world/buildings/Building.h"
#include "world/mining/MiningUnit.h"

#include <cmath>
#include <string>

namespace {

using platform::Vector3;

// The player of a level as its scene and template make it.
class PlayerOnLevelTest : public LevelRoad {
protected:
    static platform::Transform* PileRoot() { return Backpack()->root.Get(); }
    // Every carried thing lies on its slot of the pile.
    static bool Landed() {
        auto* flights = platform::Scene::FindObjectOfType<ThingsPositionManager>();
        const auto& things = Backpack()->MyThings();
        for (size_t i = 0; i < things.size(); ++i)
            if (flights->Contains(things[i].get()) || things[i]->Parent() != PileRoot()) return false;
        return true;
    }
    // Degrees between the pile's up and the character's; positive when its top leans the way the character faces.
    static float Lean() {
        const platform::Transform* player = Player()->transform();
        const Vector3 up = PileRoot()->up();
        const float degrees = glm::degrees(std::acos(std::clamp(glm::dot(up, player->up()), -1.0f, 1.0f)));
        return glm::dot(up, player->forward()) >= 0 ? degrees : -degrees;
    }
    // Each carried thing is behind the character, at the height of its back and above, within the pile's reach.
    static void ExpectOnTheBack(const char* when) {
        const platform::Transform* player = Player()->transform();
        for (const ThingPtr& thing : Backpack()->MyThings()) {
            const Vector3 d = thing->Position() - player->position();
            EXPECT_LT(glm::dot(d, player->forward()), -0.2f) << when;
            EXPECT_GT(d.y, 0.8f) << when;
            EXPECT_LT(glm::length(Vector3(d.x, 0, d.z)), 1.7f) << when;
        }
    }
    static platform::GameObject* Tool(const std::string& name) {
        platform::Transform* tool = Player()->transform()->Find("Model/ArmR/" + name);
        return tool ? tool->gameObject() : nullptr;
    }
};

// Level 1 as it starts: what the player mines lands on its back, stays there as it walks, and the pile leans into
// the walk and stands straight again when the player stops.
TEST_F(PlayerOnLevelTest, CarriedPileSitsOnTheBackFollowsAndLeansWithTheWalk) {
    ASSERT_TRUE(StartGameAt(0));
    ASSERT_NE(PileRoot(), nullptr);
    EXPECT_TRUE(PileRoot()->IsChildOf(Player()->transform()));
    for (int i = 0; i < 3000 && Backpack()->Count() < 6; ++i)
        ASSERT_TRUE(PlayStep());
    ASSERT_GE(Backpack()->Count(), 6);
    pilot.Release();
    ASSERT_TRUE(StepUntil(Landed, 100));
    ExpectOnTheBack("standing");
    EXPECT_LT(std::abs(Lean()), 1.0f);

    const Vector3 from = PlayerPosition();
    const Vector3 to = from + Vector3(3, 0, -3);  // away from the site, which would take the things
    float lean = 0;
    for (int i = 0; i < 25; ++i) {
        pilot.Steer(PlayerPosition(), to, 0.2f);
        engine.Step(DT);
        lean = std::max(lean, Lean());
    }
    EXPECT_GT(glm::length(PlayerPosition() - from), 2.0f);
    // A block mined just before the walk may still be picked up on the way: it lands on the walking pile.
    for (int i = 0; i < 60 && !Landed(); ++i) {
        pilot.Steer(PlayerPosition(), to, 0.2f);
        engine.Step(DT);
    }
    EXPECT_TRUE(Landed()) << "the pile moved with the player";
    ExpectOnTheBack("walking");
    EXPECT_GT(lean, 5.0f) << "the pile leans forward while walking";
    pilot.Release();
    Steps(30, DT);
    EXPECT_LT(std::abs(Lean()), 1.0f) << "and stands straight again";
    ExpectOnTheBack("stopped");
}

struct ToolCase {
    int level;
    const char* kind;
    const char* shown;
    const char* hidden;
};

class MiningToolOnLevelTest : public PlayerOnLevelTest, public testing::WithParamInterface<ToolCase> {};

// Standing by a block turns the mining pose on and puts the block family's tool in the hand; walking away puts it
// away and ends the pose.
TEST_P(MiningToolOnLevelTest, MiningShowsTheBlocksToolInTheHandAndSetsMine) {
    const ToolCase c = GetParam();
    ASSERT_TRUE(StartGameAt(c.level));
    auto* kind = platform::Resources::Load<ThingConfig>(c.kind);
    auto* unit = Player()->GetComponent<MiningUnit>();
    platform::Animator* animator = Player()->GetComponent<CharacterAnimatorController>()->ActiveAnimator();
    platform::GameObject* shown = Tool(c.shown);
    platform::GameObject* hidden = Tool(c.hidden);
    ASSERT_TRUE(kind && unit && animator && shown && hidden);
    EXPECT_FALSE(shown->activeInHierarchy());
    EXPECT_FALSE(hidden->activeInHierarchy());

    Vector3 block;
    for (int i = 0; i < 1500 && unit->CurrentStage() != MiningUnit::MiningStage::Mining; ++i) {
        ASSERT_TRUE(NearestBlock(kind, block));
        if (pilot.Steer(PlayerPosition(), block, 1.1f)) pilot.Release();
        engine.Step(DT);
    }
    ASSERT_EQ(unit->CurrentStage(), MiningUnit::MiningStage::Mining);
    EXPECT_EQ(unit->CurrentNearestBlock(), kind);
    EXPECT_TRUE(animator->GetBool("Mine"));
    EXPECT_TRUE(shown->activeInHierarchy());
    EXPECT_FALSE(hidden->activeInHierarchy());
    EXPECT_TRUE(StepUntil([&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("Mine"); }, 100));

    const Vector3 hand = Player()->transform()->Find("Model/ArmR")->position();
    EXPECT_LT(glm::length(shown->transform()->position() - hand), 0.8f) << "held at the end of the right arm";

    const Vector3 away = PlayerPosition() + Vector3(0, 0, -4);
    for (int i = 0; i < 20; ++i) {
        pilot.Steer(PlayerPosition(), away, 0.2f);
        engine.Step(DT);
    }
    EXPECT_EQ(unit->CurrentStage(), MiningUnit::MiningStage::None);
    EXPECT_FALSE(animator->GetBool("Mine"));
    EXPECT_FALSE(shown->activeInHierarchy());
    EXPECT_FALSE(hidden->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(FirstBiome, MiningToolOnLevelTest,
                         testing::Values(ToolCase{0, "Things/Stone", "Pickaxe", "Axe"},
                                         ToolCase{1, "Things/Wood", "Axe", "Pickaxe"}),
                         [](const auto& info) { return std::string(info.param.shown); });

struct MainCase {
    int level;
    const char* name;
};

class MainBuildingOnLevelTest : public PlayerOnLevelTest, public testing::WithParamInterface<MainCase> {};

// Each level's main construction is a building of its own kind, named after the construction.
TEST_P(MainBuildingOnLevelTest, MainConstructionIsAMainBuilding) {
    ASSERT_TRUE(StartGameAt(GetParam().level));
    ASSERT_NE(Site(), nullptr);
    Building* building = nullptr;
    for (auto* b : platform::Scene::FindObjectsOfType<Building>())
        if (auto* builder = b->GetComponent<MainConstructionBuilder>(); builder && builder->pattern.Get() == Site())
            building = b;
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->BuildingType(), BuildingType::MainBuilding);
    EXPECT_EQ(building->BuildingName(), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(FirstBiome, MainBuildingOnLevelTest,
                         // the race after Level 2 takes index 2
                         testing::Values(MainCase{0, "Stone Hut"}, MainCase{1, "Cabin"}, MainCase{3, "Brick House"},
                                         MainCase{4, "Watch Tower"}),
                         [](const auto& info) {
                             const int level = info.param.level;
                             return "Level" + std::to_string(level < 2 ? level + 1 : level);
                         });

}  // namespace
