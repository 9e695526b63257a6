#include "../creatures/NarrativeStageDouble.h"
#include "LevelRoad.h"
#include "ScreenshotSupport.h"
#include "creatures/ai/AIUnit.h"
#include "creatures/zombies/ZombieSpawner.h"
#include "creatures/zones/PVEMonsterBase.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Log.h"
#include "player/combat/AttackingUnit.h"
#include "player/combat/HealthExtensions.h"
#include "player/combat/IUnitHealth.h"
#include "player/units/UnitMovementStatesController.h"
#include "ui/widgets/UnitHealthBar.h"

using platform::Vector3;

namespace {

// The zombies' test level (--scene Zombies) and its spawner: the first wave 20 s after the start, two wave zombies
// 3 s apart at the island's corners in turn, at most three alive before a due wave waits.
class ZombieWavesTest : public LevelRoad {
protected:
    bool Start(bool window = false) {
        platform::Prefs::SetInt("PP_Intr", 1);
        if (window && !OpenGameWindow(engine)) return false;
        if (!StartGame("Zombies")) return false;
        spawner = Named<ZombieSpawner>("Zombie Spawner");
        // The player outlasts every wave and, but for the screenshot, strikes no one: the tests kill.
        IUnitHealth* health = Player()->Health();
        health->SetMaxHealth(100000);
        HealthExtensions::SetHealth(health, 100000, nullptr);
        if (!window) Player()->GetComponent<AttackingUnit>()->SetEnabled(false);
        return spawner != nullptr;
    }
    std::vector<PVEMonsterBase*> Monsters() const {
        std::vector<PVEMonsterBase*> all;
        for (const auto& [prefab, monsters] : spawner->ActiveMonsters())
            for (const auto& monster : monsters)
                if (monster) all.push_back(monster.Get());
        return all;
    }
    int Made() const { return static_cast<int>(Monsters().size()); }
    // Steps until the level has played that long.
    void PlayUntil(double seconds) {
        while (platform::Time::timeAsDouble() < seconds - 1e-6)
            engine.Step(DT);
    }
    bool Fighting() const { return Player()->GetComponent<UnitMovementStatesController>()->OnFight().Value(); }

    ZombieSpawner* spawner = nullptr;
};

TEST_F(ZombieWavesTest, WavesComeOnTheirTimerAtTheCornersInTurnAndWaitWhileThreeLive) {
    ASSERT_TRUE(Start());
    spawner->nextWavesDelay = 5;
    const double start = platform::Time::timeAsDouble();
    PlayUntil(start + 19.5);
    EXPECT_EQ(Made(), 0) << "nothing before the first wave";
    EXPECT_FALSE(Fighting());
    ASSERT_TRUE(StepUntil([&] { return Made() == 1; }, 100));
    EXPECT_NEAR(platform::Time::timeAsDouble() - start, 20, 0.1);
    PVEMonsterBase* first = Monsters()[0];
    EXPECT_LT(glm::distance(first->transform()->position(), spawner->SpawnedPositions()[0]), 0.5f);
    ASSERT_NE(first->HealthBar(), nullptr);
    EXPECT_TRUE(first->HealthBar()->gameObject()->activeSelf()) << "its bar shows";
    EXPECT_NE(first->GetComponent<AIUnit>()->State(), AIUnit::RunnerState::Stopped) << "it runs its sequences";
    // The level's first monster is shown through its camera for 4 s, the player held meanwhile.
    platform::VirtualCamera* shot = spawner->firstMonsterCamera.Get();
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(shot->gameObject()->activeSelf());
    EXPECT_EQ(shot->Follow(), first->transform());
    EXPECT_TRUE(Player()->PlayerMovement()->DisableMovement.Value());
    PlayUntil(start + 21.5);
    EXPECT_TRUE(Fighting()) << "monsters live in the player's zone";
    ASSERT_TRUE(StepUntil([&] { return Made() == 2; }, 200));
    EXPECT_NEAR(platform::Time::timeAsDouble() - start, 23, 0.1) << "the second 3 s later";
    EXPECT_LT(glm::distance(Monsters()[1]->transform()->position(), spawner->SpawnedPositions()[1]), 0.5f);
    PlayUntil(start + 24.1);
    EXPECT_FALSE(shot->gameObject()->activeSelf()) << "the shot is over";
    EXPECT_FALSE(Player()->PlayerMovement()->DisableMovement.Value());

    // From now on a wave is one monster, 5 s after the 3 s pause: the third corner's comes, then three live and
    // the next wave waits.
    spawner->monsterTemplates.resize(1);
    ASSERT_TRUE(StepUntil([&] { return Made() == 3; }, 500));
    EXPECT_NEAR(platform::Time::timeAsDouble() - start, 31, 0.1);
    EXPECT_LT(glm::distance(Monsters()[2]->transform()->position(), spawner->SpawnedPositions()[2]), 0.5f);
    PlayUntil(start + 45);
    EXPECT_EQ(Made(), 3);
    EXPECT_EQ(spawner->AliveCount(), 3);
    EXPECT_TRUE(spawner->IsWaiting());

    // One killed: the wave comes on the next tick, with a new monster while the dead one is still dying.
    HealthExtensions::DoDamage(first->Health(), 1000, Player()->gameObject());
    const double killed = platform::Time::timeAsDouble();
    ASSERT_TRUE(StepUntil([&] { return Made() == 4; }, 100));
    EXPECT_LE(platform::Time::timeAsDouble() - killed, 1.05);

    // Every monster dead: the player's fight is over within 0.3 s; the next wave brings a hidden one back
    // instead of making another.
    for (PVEMonsterBase* monster : Monsters())
        HealthExtensions::DoDamage(monster->Health(), 1000, Player()->gameObject());
    Steps(16);
    EXPECT_FALSE(Fighting());
    ASSERT_TRUE(StepUntil([&] { return spawner->AliveCount() > 0; }, 1000));
    EXPECT_EQ(Made(), 4) << "no new monster while a hidden one waits";
}

TEST_F(ZombieWavesTest, APlainCutsceneHoldsTheWaveAndOneWithPausesDoesNot) {
    ASSERT_TRUE(Start());
    auto* narrative = Player()->gameObject()->AddComponent<NarrativeStageDouble>();
    narrative->kind = NarrativeStageKind::CutsceneWithPauses;
    InGameContext::Enter<ISceneNarrative>(narrative);
    spawner->nextWavesDelay = 5;
    const double start = platform::Time::timeAsDouble();
    PlayUntil(start + 21);
    EXPECT_EQ(Made(), 1) << "a cut-scene with pauses holds nothing";

    // The second wave falls due at 31 s during a plain cut-scene: it waits, and comes on the first tick after it.
    narrative->kind = NarrativeStageKind::Cutscene;
    PlayUntil(start + 36);
    EXPECT_EQ(Made(), 2);
    EXPECT_TRUE(spawner->IsWaiting());
    narrative->kind = NarrativeStageKind::InGame;
    const double ended = platform::Time::timeAsDouble();
    ASSERT_TRUE(StepUntil([&] { return Made() == 3; }, 100));
    EXPECT_LE(platform::Time::timeAsDouble() - ended, 1.05);
}

TEST_F(ZombieWavesTest, ASpawnerWithoutSpawnPointsIsLoggedAndSendsNothing) {
    ASSERT_TRUE(Start());
    platform::LogCapture logs;
    platform::GameObject* go = platform::GameObject::Create("Empty Spawner");
    go->SetActive(false);
    auto* empty = go->AddComponent<ZombieSpawner>();
    empty->firstWaveDelay = 1;
    empty->monsterTemplates = {platform::Resources::LoadTemplate("templates/Creatures/WaveZombie")};
    go->SetActive(true);
    Steps(150);
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "has no spawn points"));
    EXPECT_TRUE(empty->ActiveMonsters().empty());
    EXPECT_TRUE(InGame()) << "play goes on";
}

TEST_F(ZombieWavesTest, ScreenshotOfWaveZombiesAttackingThePlayer) {
    ASSERT_TRUE(Start(true));
    Player()->transform()->SetPosition(Vector3(2, 0, -9));  // clear of the sawmill and its offer
    const double start = platform::Time::timeAsDouble();
    PlayUntil(start + 27);  // the first-monster camera has let go
    ASSERT_EQ(Made(), 2);
    IUnitHealth* health = Player()->Health();
    const int before = health->CurrentHealth();
    ASSERT_TRUE(StepUntil([&] { return health->CurrentHealth() < before; }, 500)) << "they strike him";
    Steps(20);
    std::vector<unsigned char> pixels;
    int w = 0, h = 0;
    EXPECT_TRUE(TakeScreenshot(engine, DT, "zombies-attacking.png", pixels, w, h));
}

}  // namespace
