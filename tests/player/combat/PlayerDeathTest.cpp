#include "levels/LevelRoad.h"
#include "platform/ui/Canvas.h"
#include "player/combat/HealthExtensions.h"
#include "player/combat/PlayerHealthController.h"
#include "player/units/UnitMovementStatesController.h"
#include "ui/FadeUI.h"
#include "world/environment/EnvironmentConfig.h"
#include "world/environment/EnvironmentController.h"

#include <optional>

namespace {

using platform::Resources;
using platform::Vector3;

// The player of the first highland level, who starts in the valley below the misty ridge.
class PlayerDeathTest : public LevelRoad {
protected:
    static PlayerHealthController* Health() { return Player()->GetComponent<PlayerHealthController>(); }
    static LandscapeZoneObjectBase* Zone() { return Player()->GetComponent<LandscapeZoneObjectBase>(); }
    static EnvironmentConfig* Look() { return EnvironmentController::Instance()->CurrentEnvironmentConfig(); }
    static LandscapeZoneConfig* ZoneConfig(const char* name) {
        return Resources::Load<LandscapeZoneConfig>(std::string("Configs/Landscape/") + name);
    }
    static EnvironmentConfig* LookConfig(const char* name) {
        return Resources::Load<EnvironmentConfig>(std::string("Configs/Environment/") + name);
    }
    static bool Locked() {
        PlayerMovement* movement = Player()->PlayerMovement();
        return movement->DisableMovement.Value() && movement->DisableRotation.Value();
    }
    static bool FadeShown() {
        FadeUI* fade = Game::FadeUI();
        return fade && fade->gameObject()->activeSelf() && fade->canvasGroup && fade->canvasGroup->alpha() > 0.99f;
    }
    // Goes up to the ridge as the stairs would take him: its zone and its misty look.
    void GoToTheRidge() {
        Player()->PlayerMovement()->TeleportTo(Vector3(2, 3, 5));
        Zone()->SetCurrentLandscapeZone(ZoneConfig("HighlandRidge"));
        Steps(5);
    }

    // When, in game seconds after the fall, each step of the death sequence was first seen.
    struct Timeline {
        std::optional<double> faded, teleported, unfaded, revived;
    };
    Timeline DieAndWatch(const Vector3& respawnAt) {
        Timeline seen;
        const double fell = platform::Time::timeAsDouble();
        HealthExtensions::DoDamage(Health(), 1000, nullptr);
        EXPECT_EQ(HealthExtensions::DoHeal(Health(), 50, nullptr).EventType,
                  HealthChangeEvent::HealthChangeEventType::Ignored)
            << "no heal while dead";
        for (int i = 0; i < 300 && !seen.revived; ++i) {
            engine.Step(0.02);
            const double t = platform::Time::timeAsDouble() - fell;
            if (!seen.faded && FadeShown()) seen.faded = t;
            if (!seen.teleported && glm::distance(PlayerPosition(), respawnAt) < 0.05f) seen.teleported = t;
            if (seen.faded && !seen.unfaded && !Game::FadeUI()->gameObject()->activeSelf()) seen.unfaded = t;
            if (!seen.revived && Health()->IsAlive()) {
                seen.revived = t;
                EXPECT_FALSE(Locked()) << "the locks go with the revival";
            } else if (!Health()->IsAlive()) {
                EXPECT_TRUE(Locked()) << "at " << t;
            }
        }
        return seen;
    }
};

// Killed on the ridge with things in his backpack: he falls, the screen fades out and back in, and he is at the
// level's start in the valley with its look, still carrying his things; 4.1 s after the fall he is whole again
// and can move. A hit while he is dead changes nothing.
TEST_F(PlayerDeathTest, TheDeathSequenceRunsItsTimesAndRespawnsAtTheStart) {
    ASSERT_TRUE(StartGameAt(6));
    platform::LogCapture log;
    PlayerHealthController* health = Health();
    ASSERT_TRUE(health);
    EXPECT_EQ(health->MaxHealth(), 100);
    EXPECT_EQ(health->CurrentHealth(), 100);
    const Vector3 start = health->BaseSpawnPosition();
    EXPECT_NEAR(glm::distance(start, Vector3(0, 0, -7)), 0, 0.05f);
    EXPECT_EQ(health->BaseSpawnZone(), ZoneConfig("HighlandValley"));
    GoToTheRidge();
    ASSERT_EQ(Look(), LookConfig("HighlandMist"));
    auto* stone = Resources::Load<ThingConfig>("Things/Stone");
    Backpack()->AddDebugThing(stone, 4);
    const int carried = Backpack()->CountOfThings(stone);
    ASSERT_GE(carried, 4);
    int died = 0, revived = 0;
    auto a = health->OnDie().Subscribe([&](const HealthChangeEvent&) { ++died; });
    auto b = health->OnAlive().Subscribe([&](const HealthChangeEvent&) { ++revived; });

    Timeline seen = DieAndWatch(start);
    ASSERT_TRUE(seen.revived);
    ASSERT_TRUE(seen.faded && seen.teleported && seen.unfaded);
    EXPECT_GT(*seen.faded, 0.8) << "the fall is seen first";
    EXPECT_LT(*seen.faded, 1.6);
    EXPECT_NEAR(*seen.teleported, 1.6, 0.08) << "behind the full fade";
    EXPECT_GT(*seen.unfaded, 1.9);
    EXPECT_LT(*seen.unfaded, 2.6);
    EXPECT_NEAR(*seen.revived, 4.1, 0.12);
    EXPECT_EQ(died, 1);
    EXPECT_EQ(revived, 1);
    EXPECT_EQ(health->CurrentHealth(), 100);
    EXPECT_EQ(Zone()->CurrentLandscapeZone(), ZoneConfig("HighlandValley"));
    EXPECT_EQ(Look(), LookConfig("HighlandValley"));
    EXPECT_GE(Backpack()->CountOfThings(stone), carried) << "what he carries stays with him";
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

// A monster zone's point holds for one death: the next one is back at the start. A point that is gone by the time
// of the teleport is logged, and the start serves.
TEST_F(PlayerDeathTest, ACustomRespawnServesOneDeathWithItsZoneAndLook) {
    ASSERT_TRUE(StartGameAt(6));
    PlayerHealthController* health = Health();
    ASSERT_TRUE(health);
    const Vector3 start = health->BaseSpawnPosition();
    auto* point = platform::GameObject::Create("Zone Respawn");
    point->transform()->SetPosition(Vector3(2, 3, 5));
    health->SetCustomRespawn({point->transform(), ZoneConfig("HighlandRidge"), LookConfig("HighlandMist")});

    Timeline seen = DieAndWatch(point->transform()->position());
    ASSERT_TRUE(seen.revived && seen.teleported);
    EXPECT_NEAR(*seen.teleported, 1.6, 0.08);
    EXPECT_EQ(Zone()->CurrentLandscapeZone(), ZoneConfig("HighlandRidge"));
    EXPECT_EQ(Look(), LookConfig("HighlandMist"));
    EXPECT_FALSE(health->HasCustomRespawn());

    seen = DieAndWatch(start);
    ASSERT_TRUE(seen.revived && seen.teleported);
    EXPECT_EQ(Zone()->CurrentLandscapeZone(), ZoneConfig("HighlandValley"));
    EXPECT_EQ(Look(), LookConfig("HighlandValley"));

    GoToTheRidge();
    health->SetCustomRespawn({point->transform(), ZoneConfig("HighlandRidge"), LookConfig("HighlandMist")});
    platform::Destroy(point);
    platform::LogCapture log;
    seen = DieAndWatch(start);
    ASSERT_TRUE(seen.revived && seen.teleported);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "custom respawn point is gone"));
    EXPECT_EQ(Zone()->CurrentLandscapeZone(), ZoneConfig("HighlandValley"));
}

// Hurt but alive: the end of a fight and the entry into a monster zone make him whole; leaving the zone does not.
TEST_F(PlayerDeathTest, AFightsEndAndAMonsterZonesEntryRefill) {
    ASSERT_TRUE(StartGameAt(6));
    PlayerHealthController* health = Health();
    auto* states = Player()->GetComponent<UnitMovementStatesController>();
    ASSERT_TRUE(health && states);
    states->SetOnFight(true, "zombie");
    HealthExtensions::DoDamage(health, 30, nullptr);
    EXPECT_EQ(health->CurrentHealth(), 70);
    states->SetOnFight(false, "zombie");
    EXPECT_EQ(health->CurrentHealth(), 100) << "after the fight";
    auto* zone = platform::GameObject::Create("Monster Zone");
    HealthExtensions::DoDamage(health, 40, nullptr);
    states->SetOnPVE(true, zone);
    EXPECT_EQ(health->CurrentHealth(), 100) << "on entering the zone";
    HealthExtensions::DoDamage(health, 40, nullptr);
    states->SetOnFight(true, "monster");
    states->SetOnPVE(false, zone);
    EXPECT_EQ(health->CurrentHealth(), 60) << "leaving the zone, still fighting";
}

}  // namespace
