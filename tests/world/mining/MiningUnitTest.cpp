/*
 * Drives a mining unit frame by frame through zones with scripted answers and checks when it
 * mines, how much each hit asks for, where it faces and what is seen and heard. Tests put the unit
 * in a zone by passing the zone's collider to its trigger handlers; from then on its frames ask
 * the zone for a block, enter or leave the mining stage and strike once per interval. The fixture
 * records stage changes and results through events, while the fake zone records multipliers and
 * hit times. Frames are a quarter of a second long, and the timings in the tests depend on that.
 */
#include <gtest/gtest.h>

#include "economy/things/MiningToolConfig.h"
#include "economy/things/ThingType.h"
#include "frame/pool/ObjectsPool.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "player/units/CharacterSoundsController.h"
#include "player/units/IClimbableStairs.h"
#include "player/units/PlayerMovement.h"
#include "tests/world/MiningTestSupport.h"
#include "ui/sound/SoundEventConfig.h"
#include "ui/sound/SoundEventReceiver.h"
#include "world/mining/MiningUnit.h"
#include "world/mining/MiningUnitVisual.h"

namespace {

using platform::Vector3;
using Stage = MiningUnit::MiningStage;

// A zone that always has the same block in reach and records every hit.
class FakeZone : public platform::Component, public IMiningZone {
public:
    // The success flag in this answer also decides CanMine and IsEmpty, so a test can empty or
    // refill the zone by changing one field.
    NearestBlock answer;
    MiningResult hitResult;
    std::vector<int> multipliers;
    std::vector<float> hitTimes;
    std::unordered_set<ThingConfig*> expected;
    std::vector<platform::Ref<Building>> buildings;
    platform::Event<IMiningZone*> change;
    platform::Event<const MiningResult&> mined;

    bool CanMine() const override { return answer.Successes; }
    platform::GameObject* SceneObject() const override { return gameObject(); }
    const std::unordered_set<ThingConfig*>& ExpectedThings() const override { return expected; }
    bool IsEmpty() const override { return !CanMine(); }
    bool IgnoredByBots() const override { return false; }
    platform::Event<IMiningZone*>& OnChange() override { return change; }
    platform::Event<const MiningResult&>& OnMined() override { return mined; }
    // Position and reach are ignored, so distance never keeps a block from being offered.
    NearestBlock GetNearest(const Vector3&, float) override { return answer; }
    MiningResult Mine(MiningUnit*, int multiplier, float) override {
        multipliers.push_back(multiplier);
        hitTimes.push_back(platform::Time::time());
        return hitResult;
    }
    int RemoveCount(MiningUnit*, ThingConfig*, int maxCount) override { return maxCount; }
    const std::vector<platform::Ref<Building>>& DependentBuildings() const override { return buildings; }
};

// Moves its character controller at a set velocity every frame.
class Mover : public platform::Component {
public:
    Vector3 velocity{0};
    void Update() override {
        // Looked up in each frame because the fixture adds this component before the character
        // controller.
        if (auto* controller = GetComponent<platform::CharacterController>())
            controller->Move(velocity * platform::Time::deltaTime());
    }
};

class FakeStairs : public IClimbableStairs {
public:
    Vector3 TopPosition() const override { return {0, 5, 5}; }
    float StairSizeZ() const override { return 5; }
    void ResetColliders() override {}
    End BottomStairs() const override { return {}; }
    End TopStairs() const override { return {}; }
};

class MiningUnitTest : public testing::Test, public mining_test::MiningFixture {
protected:
    void SetUp() override {
        auto* go = platform::GameObject::Create("Miner");
        mover = go->AddComponent<Mover>();
        go->AddComponent<platform::CharacterController>();
        movement = go->AddComponent<PlayerMovement>();
        movement->SetEnabled(false);  // the mover drives the capsule; the unit reads the movement's velocity
        unit = go->AddComponent<MiningUnit>();
        stageSub = unit->OnChangeMiningStage.Subscribe([this](Stage s) { stages.push_back(s); });
        mineSub = unit->OnMine.Subscribe([this](const MiningResult& r) { results.push_back(r); });
    }
    FakeZone* MakeFakeZone(const Vector3& block, ThingConfig* kind, const char* name = "Fake") {
        auto* go = platform::GameObject::Create(name);
        // Far from the miner, so that only the test's own calls put it in or out of a zone.
        go->transform()->SetPosition({100, 0, 0});
        auto* zone = go->AddComponent<FakeZone>();
        // The answer and the hit result are separate, so a test can offer a block in reach and
        // still make every hit on it fail.
        zone->answer = {true, block, kind, 1};
        zone->hitResult = {true, 1, block, kind};
        go->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
        return zone;
    }
    void Enter(FakeZone* zone) { unit->OnTriggerEnter(zone->GetComponent<platform::BoxCollider>()); }
    void Leave(FakeZone* zone) { unit->OnTriggerExit(zone->GetComponent<platform::BoxCollider>()); }

    Mover* mover = nullptr;
    PlayerMovement* movement = nullptr;
    MiningUnit* unit = nullptr;
    std::vector<Stage> stages;
    std::vector<MiningResult> results;
    // Declared after the vectors, so the subscriptions are destroyed before the storage their
    // handlers write to.
    platform::Subscription stageSub, mineSub;
};

TEST_F(MiningUnitTest, FirstHitComesOneIntervalAfterEnteringThenOncePerInterval) {
    FakeZone* zone = MakeFakeZone({1, 0.5f, 0}, &wood);
    Frames(1);
    Enter(zone);
    Frames(1);  // t = 0.5
    EXPECT_EQ(unit->CurrentStage(), Stage::Mining);
    EXPECT_EQ(unit->CurrentNearestBlock(), &wood);
    EXPECT_EQ(stages, std::vector<Stage>{Stage::Mining});
    // The clock stands at 1.25 after these frames, 0.75 into the interval that began at 0.5, so no
    // hit is due yet.
    Frames(3);
    EXPECT_TRUE(zone->hitTimes.empty());
    Frames(1);  // t = 1.5
    Frames(8);  // t = 3.5
    // The times can be compared exactly because multiples of 0.25 have no rounding error in binary
    // floating point.
    EXPECT_EQ(zone->hitTimes, (std::vector<float>{1.5f, 2.5f, 3.5f}));
    EXPECT_EQ(results.size(), 3u);

    // One step of movement resets the stage; the next stop waits a full interval again.
    mover->velocity = {1, 0, 0};
    Frames(1);
    EXPECT_EQ(unit->CurrentStage(), Stage::None);
    EXPECT_EQ(unit->CurrentNearestBlock(), nullptr);
    mover->velocity = {0, 0, 0};
    Frames(1);  // t = 4.0: mining again
    Frames(4);
    // The stop at 4.0 starts a new interval of one second. Had the old one gone on from the hit at
    // 3.5, the next would have come at 4.5.
    EXPECT_EQ(zone->hitTimes.back(), 5.0f);
    EXPECT_EQ(stages, (std::vector<Stage>{Stage::Mining, Stage::None, Stage::Mining}));
}

struct SpeedCase {
    const char* name;
    float speed;
    bool mines;
};

class MiningUnitSpeed : public MiningUnitTest, public testing::WithParamInterface<SpeedCase> {};

TEST_P(MiningUnitSpeed, StandingStillIsASpeedOfAtMostOneTenth) {
    FakeZone* zone = MakeFakeZone({1, 0.5f, 0}, &wood);
    Enter(zone);
    mover->velocity = {GetParam().speed, 0, 0};
    Frames(1);  // one step from the origin: the measured speed is exactly the one asked
    // Compares two booleans, so the case just over the limit also proves that the unit does not
    // mine. The limit itself, 0.1, still counts as standing.
    EXPECT_EQ(unit->CurrentStage() == Stage::Mining, GetParam().mines);
}

INSTANTIATE_TEST_SUITE_P(Table, MiningUnitSpeed,
                         testing::Values(SpeedCase{"Still", 0, true}, SpeedCase{"OneTenth", 0.1f, true},
                                         SpeedCase{"AboveOneTenth", 0.11f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MiningUnitTest, NoZoneForbiddenClimbingOrNothingInReachKeepsTheStageNone) {
    // Each obstacle is lifted before the next is set, so every None has a single cause. The return
    // to Mining near the end shows that the zone stayed active all along.
    FakeZone* zone = MakeFakeZone({1, 0.5f, 0}, &wood);
    Frames(2);
    EXPECT_EQ(unit->CurrentStage(), Stage::None);  // outside every zone
    Enter(zone);
    unit->ForbidMine = true;
    Frames(2);
    EXPECT_EQ(unit->CurrentStage(), Stage::None);
    unit->ForbidMine = false;
    zone->answer = NearestBlock::Empty();
    Frames(2);
    EXPECT_EQ(unit->CurrentStage(), Stage::None);
    // Only the flag is turned back on, which is enough for the block to count as in reach again.
    zone->answer.Successes = true;
    FakeStairs stairs;
    movement->ActivateVerticalCharacterMovementModule(&stairs);
    Frames(2);
    EXPECT_EQ(unit->CurrentStage(), Stage::None);  // climbing
    movement->ActivateCharacterMovementModule();
    Frames(1);
    EXPECT_EQ(unit->CurrentStage(), Stage::Mining);
    Leave(zone);
    Frames(1);
    EXPECT_EQ(unit->CurrentStage(), Stage::None);
    EXPECT_TRUE(unit->ActiveMiningZones().empty());
}

// The climbing mode measures the ground below through a mining zone, not to its top.
TEST_F(MiningUnitTest, ClimbingGroundRaysPassThroughMiningZones) {
    auto* ground = platform::GameObject::Create("Ground");
    // A box 1 high centred at -0.5 has its top at y = 0, so a ray down from y = 3 should measure
    // 3.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<platform::BoxCollider>()->SetSize({20, 1, 20});
    FakeZone* zone = MakeFakeZone({0, 0, 0}, &wood);
    zone->transform()->SetPosition({0, 1, 0});
    // Made solid, so that the ray can't pass merely because the collider is a trigger. The zone
    // stands at y = 1 between the ray's start and the ground, and hitting it would give a shorter
    // distance.
    zone->GetComponent<platform::BoxCollider>()->SetIsTrigger(false);
    Frames(1);
    const auto& climbing = movement->verticalCharacterMovementModule;
    EXPECT_NEAR(climbing.GetMinDistance({Vector3(0, 3, 0)}, Vector3(0, -1, 0)), 3, 1e-3f);
}

TEST_F(MiningUnitTest, TheFirstZoneEnteredWinsOverANearerBlock) {
    // Both zones offer their block in every frame, so only the order of entering can decide
    // between them.
    FakeZone* far = MakeFakeZone({1.9f, 0.5f, 0}, &wood, "Far");
    FakeZone* near = MakeFakeZone({0.1f, 0.5f, 0}, &stone, "Near");
    Enter(far);
    Enter(near);
    Enter(far);  // a second enter does not reorder
    unit->miningTime = 0;
    Frames(3);
    EXPECT_EQ(unit->CurrentNearestBlock(), &wood);
    EXPECT_FALSE(far->hitTimes.empty());
    EXPECT_TRUE(near->hitTimes.empty());
}

TEST_F(MiningUnitTest, FailedHitStillCostsTheIntervalAndRaisesOnMine) {
    FakeZone* zone = MakeFakeZone({1, 0.5f, 0}, &wood);
    zone->hitResult = MiningResult::Empty();
    Enter(zone);
    Frames(9);  // 0.25 .. 2.25: mining from 0.25, hits at 1.25 and 2.25
    EXPECT_EQ(zone->hitTimes.size(), 2u);
    ASSERT_EQ(results.size(), 2u);
    // The failure reaches the subscribers as an ordinary result, so a handler of OnMine has to
    // check Successes itself.
    EXPECT_FALSE(results[0].Successes);
}

struct CountCase {
    const char* name;
    float upgraded;
    int multiplier;
    int low, high;
    double highShare;
};

class MiningUnitCount : public MiningUnitTest, public testing::WithParamInterface<CountCase> {};

TEST_P(MiningUnitCount, WholePartAddsAndFractionIsTheChanceOfOneMoreScaledByTheMultiplier) {
    // The count is (1 + whole part + perhaps 1) times the multiplier. An upgrade of 1.25 with
    // multiplier 3 gives (1 + 1) * 3 = 6, or 9 in a quarter of the hits. Without an upgrade,
    // multiplier 2 gives a steady 2.
    const CountCase& c = GetParam();
    FakeZone* zone = MakeFakeZone({1, 0.5f, 0}, &wood);
    Enter(zone);
    unit->miningTime = 0;  // a hit every frame
    unit->upgradesHelper.UpgradedValue = c.upgraded;
    unit->MineMiltiplier = c.multiplier;
    // The first frame only enters the mining stage; each of the other 800 makes one hit.
    Frames(801);
    ASSERT_EQ(zone->multipliers.size(), 800u);
    int highs = 0;
    for (int count : zone->multipliers) {
        ASSERT_TRUE(count == c.low || count == c.high) << count;
        // When low and high are equal there is no extra to count, so the share stays at the
        // expected 0.
        highs += count == c.high && c.high != c.low ? 1 : 0;
    }
    // With a chance of 0.25 over 800 hits the standard deviation is about 0.015, so the tolerance
    // spans more than three of them.
    EXPECT_NEAR(highs / 800.0, c.highShare, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Table, MiningUnitCount,
                         testing::Values(CountCase{"ExtraChance", 1.25f, 1, 2, 3, 0.25},
                                         CountCase{"Boosted", 1.25f, 3, 6, 9, 0.25},
                                         CountCase{"BotWithoutUpgrade", 0, 2, 2, 2, 0}),
                         [](const testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST_F(MiningUnitTest, TurnsHorizontallyTowardTheBlockButNotForOneStraightAbove) {
    FakeZone* zone = MakeFakeZone({3, 5, 0}, &wood);
    Enter(zone);
    // A quarter of a second at 90 radians per second allows 22.5 radians, more than any turn
    // needs, so one frame ends facing the block. Its height of 5 must not tilt the unit.
    Frames(1);
    EXPECT_NEAR(glm::distance(unit->transform()->forward(), Vector3(1, 0, 0)), 0, 1e-5f);

    // At 90 radians per second, a frame of 1 ms turns by at most 0.09 radians.
    zone->answer.BlockPosition = {-3, 0, 0};
    engine.Step(0.001);
    const Vector3 forward = unit->transform()->forward();
    // The turn started from +x, so the angle turned is the arc cosine of forward.x. The clamp
    // keeps a rounding error just past 1 from producing NaN.
    EXPECT_NEAR(std::acos(std::clamp(forward.x, -1.0f, 1.0f)), 0.09f, 1e-3f);
    EXPECT_NEAR(forward.y, 0, 1e-5f);

    // A block straight above has no horizontal direction to turn to, so the last facing is kept.
    zone->answer.BlockPosition = unit->transform()->position() + Vector3(0, 2, 0);
    Frames(2);
    EXPECT_NEAR(glm::distance(unit->transform()->forward(), forward), 0, 1e-5f);
}

TEST_F(MiningUnitTest, HitPlaysTheBlockSoundAndThePooledParticleOnlyForACharacterWithSounds) {
    platform::Template sparks;
    sparks.root = platform::Json::parse(R"({"name": "Sparks"})");
    SoundEventConfig woodHit;
    ThingType family;
    family.ParticleObject = &sparks;
    family.MiningSound = &woodHit;
    // The kind belongs to the fixture and outlives this local family, which is why the pointer is
    // cleared at the end of the test.
    wood.ThingType = &family;
    auto* point = platform::GameObject::Create("ParticlePoint");
    point->transform()->SetPosition({0, 1, 0.5f});
    // Counts live objects by the template's name. Entries in the engine's list can be empty, hence
    // the check before the name is read.
    auto countSparks = [&] {
        int made = 0;
        for (const auto& go : engine.Objects())
            made += go && go->Name().starts_with("Sparks") ? 1 : 0;
        return made;
    };

    // The fixture's miner has no sounds: it mines silently, without particles.
    unit->particleTransform = point->transform();
    unit->showMineParticle = true;
    unit->miningTime = 0;
    auto* heardObject = platform::GameObject::Create("HeardMiner");
    auto* receiver = heardObject->AddComponent<SoundEventReceiver>();
    heardObject->AddComponent<CharacterSoundsController>();
    auto* heard = heardObject->AddComponent<MiningUnit>();
    heard->particleTransform = point->transform();
    heard->showMineParticle = true;
    heard->miningTime = 0;

    FakeZone* zone = MakeFakeZone({1, 0.5f, 0}, &wood);
    zone->hitResult = MiningResult::Empty();
    Enter(zone);
    heard->OnTriggerEnter(zone->GetComponent<platform::BoxCollider>());
    // The first frame starts the mining and the second brings one hit from each of the two miners,
    // which makes the two hits required below.
    Frames(2);
    ASSERT_GE(zone->hitTimes.size(), 2u);
    EXPECT_EQ(countSparks(), 0) << "a failed hit plays nothing";
    EXPECT_EQ(receiver->Active(), nullptr);

    zone->hitResult = {true, 1, {1, 0.5f, 0}, &wood};
    Frames(1);
    EXPECT_EQ(receiver->Active(), &woodHit);
    EXPECT_EQ(countSparks(), 1) << "one hit of each miner; only the one with sounds shows the particle";
    platform::GameObject* effect = nullptr;
    for (const auto& go : engine.Objects())
        if (go && go->Name().starts_with("Sparks")) effect = go.get();
    ASSERT_NE(effect, nullptr);
    // The effect appears at the particle point, not at the block, which is at (1, 0.5, 0).
    EXPECT_EQ(effect->transform()->position(), Vector3(0, 1, 0.5f));
    wood.ThingType = nullptr;
}

TEST_F(MiningUnitTest, VisualShowsTheToolOfTheBlockWhileMining) {
    MiningToolConfig axe, pickaxe;
    wood.MiningToolConfig = &axe;
    stone.MiningToolConfig = &pickaxe;
    auto* visual = unit->gameObject()->AddComponent<MiningUnitVisual>();
    auto* axeModel = platform::GameObject::Create("Axe");
    auto* pickaxeModel = platform::GameObject::Create("Pickaxe");
    visual->tools = {{axeModel, &axe}, {pickaxeModel, &pickaxe}};
    // The models were created visible; one frame without mining has to hide them both.
    Frames(1);
    EXPECT_FALSE(axeModel->activeSelf());
    EXPECT_FALSE(pickaxeModel->activeSelf());

    // The zone offers stone, so the pickaxe should show and the axe stay hidden.
    FakeZone* zone = MakeFakeZone({1, 0.5f, 0}, &stone);
    Enter(zone);
    Frames(1);
    EXPECT_FALSE(axeModel->activeSelf());
    EXPECT_TRUE(pickaxeModel->activeSelf());

    zone->answer.ThingConfig = &wood;  // no stage change: the tool stays
    Frames(1);
    EXPECT_TRUE(pickaxeModel->activeSelf());

    Leave(zone);
    Frames(1);
    EXPECT_FALSE(pickaxeModel->activeSelf());
    // The tool configs are locals of this test while the kinds belong to the fixture, so the
    // pointers must not be left behind.
    wood.MiningToolConfig = nullptr;
    stone.MiningToolConfig = nullptr;
}

}  // namespace
