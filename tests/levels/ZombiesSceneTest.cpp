#include "LevelRoad.h"
#include "creatures/zombies/ZombieController.h"
#include "creatures/zombies/ZombiePassiveController.h"
#include "creatures/zombies/ZombieSpawner.h"
#include "economy/drops/DropItemController.h"
#include "economy/things/Thing.h"
#include "frame/Game.h"
#include "platform/core/Log.h"
#include "player/combat/HealthExtensions.h"
#include "player/combat/IUnitHealth.h"
#include "ui/widgets/UnitHealthBar.h"

using platform::Vector3;

namespace {

// The zombies' test level as --scene Zombies starts it: the second level with its sawmill standing, a raiding
// zombie at home in the far north-east corner and a passive zombie guarding the west (its wave spawner off).
class ZombiesSceneTest : public LevelRoad {
protected:
    void SetUp() override {
        LevelRoad::SetUp();
        platform::Prefs::SetInt("PP_Intr", 1);
        ASSERT_TRUE(StartGame("Zombies"));
        // The waves are tested on their own.
        if (auto* spawner = Named<ZombieSpawner>("Zombie Spawner")) spawner->gameObject()->SetActive(false);
    }
    static ZombieController* Raider() { return Named<ZombieController>("Raider"); }
    static ZombiePassiveController* Guard() { return Named<ZombiePassiveController>("Guard"); }
    static FactoryController* Sawmill() { return Named<FactoryController>("Sawmill"); }
    static int Money() { return Game::PlayerMoneyController()->MoneyCount(); }
    static int Lying() {
        auto* drops = InGameContext::Find<DropItemController>();
        return drops ? static_cast<int>(drops->GetActiveThings().size()) : 0;
    }
    // Walks the player toward the point for a frame; true once within reach.
    bool StepToward(const Vector3& to, float reach) {
        const bool there = pilot.Steer(PlayerPosition(), to, reach);
        engine.Step(DT);
        return there;
    }
    // The factory makes its product this many times.
    static void Produce(FactoryController* factory, int times) {
        for (int i = 0; i < times; ++i)
            factory->AddOutThingsOnProduction();
    }
    // The raider comes to the player, who stands still, and starts raiding once it is within its notice (or 2 s
    // after it was seen within its sighting distance).
    void LetTheRaiderNotice() {
        Player()->transform()->SetPosition(Vector3(4, 0, -8));  // clear of the sawmill's output
        ASSERT_EQ(Raider()->CurrentState(), ZombieController::ZombieStates::FindPlayer);
        ASSERT_TRUE(
            StepUntil([] { return Raider()->CurrentState() != ZombieController::ZombieStates::FindPlayer; }, 1500));
        EXPECT_LT(glm::distance(Raider()->transform()->position(), PlayerPosition()), std::sqrt(50.0f));
        EXPECT_EQ(Raider()->CurrentState(), ZombieController::ZombieStates::PickResources);
    }
};

TEST_F(ZombiesSceneTest, ARaiderCarriesOffTheSawmillsPlanksAndThePlayerWinsThemBackByKillingIt) {
    platform::LogCapture logs;
    ZombieController* raider = Raider();
    ASSERT_NE(raider, nullptr);
    ASSERT_NE(Sawmill(), nullptr);
    ASSERT_NE(raider->HealthBar(), nullptr) << "its health bar shows over it";
    Produce(Sawmill(), 4);
    ASSERT_EQ(Sawmill()->OutThingsCount(), 4);
    LetTheRaiderNotice();

    // It walks to the sawmill's output and takes every plank into its backpack, then heads home.
    auto* pack = raider->GetComponent<BackPackController>();
    ASSERT_TRUE(StepUntil([&] { return pack->Count() == 4; }, 1500));
    EXPECT_EQ(Sawmill()->OutThingsCount(), 0);
    EXPECT_EQ(raider->TargetFactory(), Sawmill());
    ASSERT_TRUE(StepUntil([&] { return raider->CurrentState() == ZombieController::ZombieStates::ReturnHome; }, 100));

    // The player catches it on its way: each of the three hits it lives through drops a plank, the killing blow
    // drops nothing by itself but the death drops the rest, and pays 10.
    const int money = Money();
    const Vector3 homeward = raider->HomePosition();
    IUnitHealth* health = raider->Health();
    std::vector<int> carriedAfterHits;
    platform::Subscription hits = health->OnChangeHealth().Subscribe(
        [&](const HealthChangeEvent&) { carriedAfterHits.push_back(pack->Count()); });
    for (int i = 0; i < 1500 && health->IsAlive(); ++i)
        StepToward(raider->transform()->position(), 1.2f);
    pilot.Release();
    ASSERT_FALSE(health->IsAlive()) << "the player's sword kills it";
    EXPECT_EQ(carriedAfterHits, (std::vector<int>{3, 2, 1, 1}));
    EXPECT_EQ(pack->Count(), 0);
    EXPECT_EQ(Money(), money + 10);
    EXPECT_GT(glm::distance(raider->transform()->position(), homeward), 1.0f) << "caught before it got home";

    // Hidden and gone 1.2 s later; the planks lie round where it fell and the player gathers them.
    ASSERT_TRUE(StepUntil([&] { return !raider->gameObject()->activeSelf(); }, 80));
    for (int i = 0; i < 600 && Backpack()->CountOfThings(Out(Sawmill()).Thing) < 4; ++i) {
        const std::vector<ThingPtr> lying = InGameContext::Find<DropItemController>()->GetActiveThings();
        if (lying.empty()) break;
        StepToward(lying.front()->Position(), 0.3f);
    }
    pilot.Release();
    EXPECT_EQ(Backpack()->CountOfThings(Out(Sawmill()).Thing), 4) << "every plank won back";
    EXPECT_EQ(logs.Count(platform::LogLevel::Error), 0);
}

TEST_F(ZombiesSceneTest, ARaiderLeftAloneLeavesAtHomeDroppingWhatItCarriesAndPaysNothing) {
    ZombieController* raider = Raider();
    Produce(Sawmill(), 3);
    LetTheRaiderNotice();
    auto* pack = raider->GetComponent<BackPackController>();
    ASSERT_TRUE(StepUntil([&] { return pack->Count() == 3; }, 1500));
    // The player keeps away; it walks home, waits there 3 s and leaves.
    Player()->transform()->SetPosition(Vector3(-6, 0, -10));
    const int money = Money();
    ASSERT_TRUE(StepUntil([&] { return !raider->gameObject()->activeSelf(); }, 3000));
    EXPECT_EQ(Money(), money) << "leaving pays nothing";
    EXPECT_EQ(Lying(), 3);
    for (const ThingPtr& thing : InGameContext::Find<DropItemController>()->GetActiveThings())
        EXPECT_LT(glm::distance(thing->Position() * Vector3(1, 0, 1), raider->HomePosition() * Vector3(1, 0, 1)), 2.6f)
            << "dropped at home";
    Steps(200);
    EXPECT_FALSE(raider->gameObject()->activeSelf()) << "it raids once";
}

TEST_F(ZombiesSceneTest, APassiveZombieChasesThePlayerInItsRangeGivesUpPastItsLeashAndWalksBack) {
    ZombiePassiveController* guard = Guard();
    ASSERT_NE(guard, nullptr);
    const Vector3 spot = guard->SpawnPosition();

    // Outside play nothing starts, even close by.
    Level()->SetInGameState(GameState::CutScene);
    Player()->transform()->SetPosition(spot + Vector3(3, 0, 0));
    Steps(30);
    EXPECT_FALSE(guard->IsChasing());
    Level()->SetInGameState(GameState::InGame);
    Player()->transform()->SetPosition(spot + Vector3(6, 0, -1));
    Steps(30);
    EXPECT_FALSE(guard->IsChasing()) << "6 away is out of its range";

    // Within 4 it chases; the player runs off east and the chase ends 8 from its spot.
    Player()->transform()->SetPosition(spot + Vector3(3.7f, 0, -1));
    ASSERT_TRUE(StepUntil([&] { return guard->IsChasing(); }, 10));
    float farthest = 0;
    for (int i = 0; i < 800 && !guard->IsReturning(); ++i) {
        StepToward(Vector3(8, 0, -10), 0.3f);
        farthest = std::max(farthest, glm::distance(guard->transform()->position(), spot));
    }
    pilot.Release();
    ASSERT_TRUE(guard->IsReturning());
    EXPECT_GT(farthest, 8.0f);
    EXPECT_LT(farthest, 8.6f) << "gives up as soon as it is past its leash";
    ASSERT_TRUE(StepUntil([&] { return !guard->IsReturning(); }, 1000));
    EXPECT_LT(glm::distance(guard->transform()->position(), spot), 0.6f) << "back on its spot";
    EXPECT_FALSE(guard->IsChasing());
}

TEST_F(ZombiesSceneTest, KillingAPassiveZombiePaysTenWithItsHitFlashAndHidesIt22SecondsLater) {
    ZombiePassiveController* guard = Guard();
    ASSERT_NE(guard->HealthBar(), nullptr);
    const int money = Money();
    IUnitHealth* health = guard->Health();
    HealthExtensions::DoDamage(health, 5, Player()->gameObject());
    EXPECT_EQ(Money(), money) << "a hit pays nothing";
    ASSERT_FALSE(guard->Flash().Materials().empty());
    engine.Step(0.15);
    const platform::Color flashed = guard->Flash().Materials().front()->color;
    EXPECT_GT(flashed.r, flashed.g + 0.3f) << "red while hit";
    HealthExtensions::DoDamage(health, health->CurrentHealth(), Player()->gameObject());
    EXPECT_FALSE(health->IsAlive());
    EXPECT_EQ(Money(), money + 10);
    Steps(105);  // 2.1 s
    EXPECT_TRUE(guard->gameObject()->activeSelf());
    Steps(10);
    EXPECT_FALSE(guard->gameObject()->activeSelf());
}

TEST_F(ZombiesSceneTest, AZombieThatFallsOffTheIslandIsBroughtBackOntoIt) {
    for (platform::Component* zombie : std::initializer_list<platform::Component*>{Raider(), Guard()}) {
        SCOPED_TRACE(zombie->gameObject()->Name());
        zombie->transform()->SetPosition(Vector3(15, 0, 0));  // off the island's east edge
        ASSERT_TRUE(StepUntil([&] { return zombie->transform()->position().y < -5; }, 300)) << "it falls";
        ASSERT_TRUE(StepUntil([&] { return zombie->transform()->position().y > -0.2f; }, 500)) << "and comes back";
        const Vector3 at = zombie->transform()->position();
        EXPECT_LE(std::abs(at.x), 10.0f);
        EXPECT_LE(std::abs(at.z), 12.0f);
    }
}

}  // namespace
