/*
 * Moves a PlayerMovement through an Engine and checks the resulting speed, yaw, position and
 * active movement module. A test builds a character over the fixture's ground, sets input, locks
 * or a module, lets Frames advance the engine and reads the state back. Expected distances and
 * angles are rate times time: 50 default frames make one second, at a usual speed of 3 units and
 * 90 degrees per second. Small fakes for the attacker, boat and stairs feed the movement code
 * through its interfaces and record what it asks of them.
 */
#include <gtest/gtest.h>

#include "PlayerTestKit.h"
#include "frame/helpers/MathHelper.h"
#include "frame/landscape/LandscapeZoneConfig.h"
#include "frame/landscape/LandscapeZoneObjectBase.h"
#include "platform/core/Time.h"
#include "player/combat/IAttackingUnit.h"
#include "player/units/CharacterAnimatorBoatModule.h"
#include "player/units/IClimbableStairs.h"
#include "player/units/IMountableBoat.h"
#include "player/units/UnitMovementStatesController.h"

using namespace platform;
using namespace player_test;

namespace {

class PlayerMovementTest : public ::testing::Test {
protected:
    void Frames(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i)
            engine.Step(dt);
    }

    // Built in this order and destroyed in reverse: the engine exists before the ground is created
    // in it, and is still there when upgrades clears Game.
    Engine engine;
    UpgradesFixture upgrades;
    GameObject* ground = MakeGround();
};

// Degrees as EulerAngles gives them, so a turn to the left of +z reads as just under 360, not as a
// negative angle.
float Yaw(const Transform* t) {
    return EulerAngles(t->rotation()).y;
}

TEST_F(PlayerMovementTest, SpeedFollowsUpgradeAndMultiplier) {
    struct Case {
        Who who;
        int upgradeLevel;  // of the type the character follows
        float multiplier;
        bool reverse;
        float expected;
    };
    // Base speed is 3. The player's Speed value is added to 1: level 1 gives 3 * (1 + 0.5) * 2 =
    // 9. The farmer's falling mining rate counts the other way: 0.8 gives 3 * (2 - 0.8) = 3.6, not
    // 3 / 0.8 = 3.75. Who::Other ignores both upgrades: 3 * 2 = 6.
    for (Case k :
         {Case{Who::Player, 1, 2, false, 9}, Case{Who::Player, 1, 1, false, 4.5f}, Case{Who::Player, 0, 1, false, 3},
          Case{Who::Farmer, 0, 1, true, 3}, Case{Who::Farmer, 1, 1, true, 3.6f}, Case{Who::Other, 2, 2, false, 6}}) {
        // Levels raised for an earlier case must not carry over into this one, or the level 0
        // cases would come out too fast.
        Prefs::DeleteAll();
        upgrades.upgrades->InitializeUpgrades();
        for (int i = 0; i < k.upgradeLevel; ++i) {
            upgrades.upgrades->UpgradeCharacteristics(UpgradeType::Speed, false);
            upgrades.upgrades->UpgradeCharacteristics(UpgradeType::FarmerMiningRate, false);
        }
        PlayerMovement* m = MakeCharacter(k.who);
        if (k.reverse)
            m->SetReverseSpeedMultiplier(k.multiplier);
        else
            m->SetSpeedMultiplier(k.multiplier);
        EXPECT_FLOAT_EQ(m->CurrentSpeed(), k.expected) << static_cast<int>(k.who) << " level " << k.upgradeLevel;
        DestroyImmediate(m->gameObject());
    }
}

TEST_F(PlayerMovementTest, UpgradeIncreaseRecomputesWithTheLastMultiplier) {
    PlayerMovement* m = MakeCharacter();
    upgrades.upgrades->UpgradeCharacteristics(UpgradeType::Speed, false);
    m->SetSpeedMultiplier(2);
    EXPECT_FLOAT_EQ(m->CurrentSpeed(), 9);
    // Back to 1 before the next upgrade, so that 3 * (1 + 1) * 1 = 6 shows the latest multiplier
    // in use; the earlier 2 would give 12.
    m->SetSpeedMultiplier(1);
    upgrades.upgrades->UpgradeCharacteristics(UpgradeType::Speed, false);
    EXPECT_FLOAT_EQ(m->CurrentSpeed(), 6);
    DestroyImmediate(m->gameObject());
    upgrades.upgrades->InitializeUpgrades();  // the destroyed character no longer listens
    EXPECT_EQ(upgrades.upgrades->OnUpgradeIncreased.Count(), 0);
}

TEST_F(PlayerMovementTest, WalksAtCurrentSpeedAndTurnsTowardTheInput) {
    PlayerMovement* m = MakeCharacter();
    Frames(5);
    m->SetInputDirection(Vector3(1, 0, 0));
    Frames(50);  // one second
    EXPECT_NEAR(m->transform()->position().x, 3, 0.1f);
    EXPECT_NEAR(m->Velocity().x, 3, 0.05f);
    EXPECT_NEAR(Yaw(m->transform()), 90, 0.5f);  // 90 degrees per second
    EXPECT_TRUE(m->HasInput());
    m->SetInputDirection(Vector3(0));
    EXPECT_FALSE(m->HasInput());
}

TEST_F(PlayerMovementTest, RotationLockNeedsEveryHolderToLetGo) {
    PlayerMovement* m = MakeCharacter();
    Frames(2);
    // Two keys hold one lock, so releasing A alone must leave the yaw at 0. After B lets go, 0.2 s
    // of turning gives about 18 degrees, clear of the 10 asked for.
    m->DisableRotation.SetValue(true, "A");
    m->DisableRotation.SetValue(true, "B");
    m->SetInputDirection(Vector3(1, 0, 0));
    Frames(10);
    EXPECT_NEAR(Yaw(m->transform()), 0, 1e-3f);
    EXPECT_GT(m->transform()->position().x, 0.3f);  // still moves
    m->DisableRotation.SetValue(false, "A");
    Frames(10);
    EXPECT_NEAR(Yaw(m->transform()), 0, 1e-3f);
    m->DisableRotation.SetValue(false, "B");
    Frames(10);
    EXPECT_GT(Yaw(m->transform()), 10);
}

TEST_F(PlayerMovementTest, MovementLockKeepsGravityForceAndTurning) {
    // A fall of 3 m takes sqrt(2 * 3 / 9.81), about 0.78 s, so it is over within the one second
    // run. In that second the force of 1 along z carries the character 1 unit, while the input
    // along x only turns it.
    PlayerMovement* m = MakeCharacter(Who::Player, Vector3(0, 3, 0));
    m->DisableMovement.SetValue(true, m);
    m->SetAdditionalForce(Vector3(0, 0, 1));
    m->SetInputDirection(Vector3(1, 0, 0));
    Frames(50);
    const Vector3 p = m->transform()->position();
    EXPECT_NEAR(p.x, 0, 1e-3f);
    EXPECT_NEAR(p.z, 1, 0.05f);
    EXPECT_NEAR(p.y, 0, 0.05f);  // fell onto the ground
    EXPECT_GT(Yaw(m->transform()), 80);
}

TEST_F(PlayerMovementTest, GroundedCharacterKeepsNoFallSpeedAndFallsOffAnEdge) {
    PlayerMovement* m = MakeCharacter();
    Frames(10);
    EXPECT_FLOAT_EQ(m->characterMovementModule.gravityVelocity.y, 0);
    ground->transform()->SetPosition(Vector3(0, -100, 0));
    Frames(50);
    // One second of free fall gives -9.81; the tolerance leaves room for one frame more or less,
    // about 0.2.
    EXPECT_NEAR(m->characterMovementModule.gravityVelocity.y, -9.81f, 0.25f);
}

TEST_F(PlayerMovementTest, TeleportHoldsUntilTheNextPhysicsStep) {
    Time::SetFixedDeltaTime(0.05f);
    PlayerMovement* m = MakeCharacter();
    m->SetInputDirection(Vector3(0, 0, 1));
    Frames(5);  // 0.1 s: two fixed steps so far, the accumulator empty
    const Vector3 target(5, 0.02f, 5);
    m->TeleportTo(target);
    EXPECT_EQ(m->transform()->position(), target);
    Frames(2);  // 0.04 s: no physics step yet, held
    EXPECT_EQ(m->transform()->position(), target);
    EXPECT_TRUE(m->TeleportPosition());
    // Unstepped time grows from 0.04 to 0.06 s and so passes the fixed step of 0.05.
    Frames(1);  // the physics step completes it, then walking goes on
    EXPECT_FALSE(m->TeleportPosition());
    EXPECT_GT(m->transform()->position().z, target.z);
}

TEST_F(PlayerMovementTest, UpdateLockFreezesAndKeepsATeleportPending) {
    PlayerMovement* m = MakeCharacter();
    Frames(2);
    m->DisableUpdates.SetValue(true, "Sled");
    m->SetInputDirection(Vector3(0, 0, 1));
    Frames(10);
    EXPECT_NEAR(m->transform()->position().z, 0, 1e-4f);
    // A teleport requested under the lock is kept, not dropped: ten frames leave it pending and
    // the first frame after the release finishes it.
    m->TeleportTo(Vector3(2, 0.02f, 0));
    Frames(10);
    EXPECT_TRUE(m->TeleportPosition());
    m->DisableUpdates.SetValue(false, "Sled");
    Frames(1);
    EXPECT_FALSE(m->TeleportPosition());
    EXPECT_NEAR(m->transform()->position().x, 2, 1e-4f);
}

TEST_F(PlayerMovementTest, SwitchedOffStopsAtOnceAndResumesWhereItStood) {
    PlayerMovement* m = MakeCharacter();
    m->SetInputDirection(Vector3(0, 0, 1));
    Frames(10);
    m->SetEnable(false);
    EXPECT_EQ(m->Velocity(), Vector3(0));
    const Vector3 stood = m->transform()->position();
    Frames(10);
    EXPECT_EQ(m->transform()->position(), stood);
    m->SetEnable(true);
    // Switching on again works through a pending teleport to the old spot, which holds the
    // character there until it completes.
    ASSERT_TRUE(m->TeleportPosition());
    EXPECT_EQ(*m->TeleportPosition(), stood);
}

class Target : public UnitBase {};

// Supplies the target a test picks. The test fills it in after the object is activated, so
// PlayerMovement has to ask for it while running, not just once at the start.
class Attacker : public Component, public IAttackingUnit {
public:
    IUnit* target = nullptr;
    IUnit* CurrentTarget() const override { return target; }
    void InvokeDealDamage() override {}
};

TEST_F(PlayerMovementTest, FacesTheAttackTargetWhileWalkingAlongTheInput) {
    GameObject* go = GameObject::Create("Fighter");
    go->SetActive(false);
    go->AddComponent<CharacterController>()->SetCenter(Vector3(0, 1, 0));
    auto* attacker = go->AddComponent<Attacker>();
    auto* m = go->AddComponent<PlayerMovement>();
    go->SetActive(true);
    GameObject* enemy = GameObject::Create("Enemy");
    enemy->transform()->SetPosition(Vector3(-10, 0, 0));
    attacker->target = enemy->AddComponent<Target>();
    m->SetInputDirection(Vector3(0, 0, 1));
    Frames(100);
    const Vector3 toward = enemy->transform()->position() - m->transform()->position();
    // The enemy stands to the left, where HorizontalAngle is negative but Yaw is not; adding 360
    // puts both on one scale.
    EXPECT_NEAR(Yaw(m->transform()), MathHelper::HorizontalAngle(toward) + 360, 1);
    EXPECT_GT(m->transform()->position().z, 2);
}

// Only counts unmount requests, so the character stays on the boat until the test switches modules
// itself. heel may stay null, as in the thrust test.
class FakeBoat : public Component, public IMountableBoat {
public:
    int unmounts = 0;
    void TryUnmount(const Vector3&) override { ++unmounts; }
    CharacterAnimatorBoatModule* AnimationMovementModule() const override { return heel; }
    CharacterAnimatorBoatModule* heel = nullptr;
};

TEST_F(PlayerMovementTest, BoatThrustFollowsTheAngleToTheFacing) {
    struct Case {
        Vector3 input;
        float expected;
    };
    const float side = 1 - 0.8f * 40 / 75;
    for (Case k : {Case{Vector3(0, 0, 1), 1}, Case{glm::normalize(Vector3(1, 0, 1)), side}}) {
        PlayerMovement* m = MakeCharacter();
        m->characterMovementModule.rotationSpeed = 0;
        auto* boat = GameObject::Create("Boat")->AddComponent<FakeBoat>();
        m->ActivateBoatMovementModule(boat, nullptr);
        m->boatMovementModule.rotationSpeed = 0;  // keep the angle fixed
        EXPECT_TRUE(m->OnBoat());
        m->SetInputDirection(k.input);
        Frames(10);  // 0.2 s at 2 per second
        // Thrust grows by 2 per second, so 0.2 s gives 0.4 in both cases, below the goals of 1 and
        // about 0.573. The next 0.8 s could add 1.6, so the second check shows that growth stops
        // at the goal.
        EXPECT_NEAR(m->boatMovementModule.currentMagnitude, std::min(0.4f, k.expected), 1e-4f);
        Frames(40);
        EXPECT_NEAR(m->boatMovementModule.currentMagnitude, k.expected, 1e-4f);
        DestroyImmediate(m->gameObject());
    }
}

TEST_F(PlayerMovementTest, BoatUnmountsOnceWhenTheControlsAreLetGo) {
    PlayerMovement* m = MakeCharacter();
    auto* boat = GameObject::Create("Boat")->AddComponent<FakeBoat>();
    GameObject* heelObject = GameObject::Create("Heel");
    boat->heel = heelObject->AddComponent<CharacterAnimatorBoatModule>();
    m->ActivateBoatMovementModule(boat, nullptr);
    EXPECT_EQ(m->boatMovementModule.boatAnimationModule.Get(), boat->heel);
    EXPECT_FALSE(m->boatMovementModule.AllowRotateToAttackTarget());
    m->SetInputDirection(Vector3(1, 0, 0));
    Frames(5);
    EXPECT_GT(boat->heel->destinationAngle, 0);  // input to the right heels right
    m->SetInputDirection(Vector3(0));
    Frames(5);
    EXPECT_EQ(boat->unmounts, 1);
    EXPECT_FLOAT_EQ(boat->heel->destinationAngle, 0);
    m->ActivateCharacterMovementModule();
    EXPECT_FALSE(m->OnBoat());
}

// Stairs without geometry, 3 high and 1 deep. Both ends are returned by value, so a change to
// bottom or upper after activation is seen only by a later call.
class FakeStairs : public Component, public IClimbableStairs {
public:
    Vector3 top{0, 3, 0};
    float sizeZ = 1;
    End bottom, upper;
    int resets = 0;
    Vector3 TopPosition() const override { return top; }
    float StairSizeZ() const override { return sizeZ; }
    void ResetColliders() override { ++resets; }
    End BottomStairs() const override { return bottom; }
    End TopStairs() const override { return upper; }
};

LandscapeZoneConfig* Zone(int n) {
    static LandscapeZoneConfig zones[3];
    return &zones[n];
}

// A character already on the stairs. It starts in zone 0, and zones 1 and 2 belong to the bottom
// and top exits, so the final zone tells how it left. The subscription captures this, so a rig
// must not be copied or moved.
struct StairsRig {
    PlayerMovement* m;
    FakeStairs* stairs;
    InLandscapeZoneCharacter* tracker;
    UnitMovementStatesController* states;
    int climbOffs = 0;
    Subscription climbSubscription;
    explicit StairsRig(const Vector3& at) {
        m = MakeCharacter(Who::Player, at);
        tracker = m->gameObject()->AddComponent<InLandscapeZoneCharacter>();
        tracker->landscapeZoneConfig = Zone(0);
        states = m->gameObject()->AddComponent<UnitMovementStatesController>();
        states->SetClimbState(true);
        climbSubscription = states->OnClimbStateChanged.Subscribe([this] { climbOffs += states->IsClimb() ? 0 : 1; });
        stairs = GameObject::Create("Stairs")->AddComponent<FakeStairs>();
        stairs->bottom.onExitLandscapeZone = Zone(1);
        stairs->upper.onExitLandscapeZone = Zone(2);
        m->ActivateVerticalCharacterMovementModule(stairs);
    }
};

TEST_F(PlayerMovementTest, StairsClimbUpThenStepOffTheTopIntoItsZone) {
    StairsRig rig(Vector3(0, 0.02f, -0.5f));
    EXPECT_TRUE(rig.m->IsVerticalMovementModule());
    rig.m->SetInputDirection(Vector3(0, 1, 0));
    Frames(60);  // climbs 3 m in about a second, then moves along +z
    EXPECT_GE(rig.m->transform()->position().y, 2.99f);
    // Leaving takes z past 0 + 1 + 0.4 = 1.4, about 0.63 s from -0.5 at speed 3. The cap of 200
    // frames turns a character that never leaves into a failed check instead of an endless loop.
    for (int i = 0; i < 200 && rig.m->IsVerticalMovementModule(); ++i)
        Frames(1);
    EXPECT_FALSE(rig.m->IsVerticalMovementModule());
    EXPECT_GT(rig.m->transform()->position().z, 1.4f - 0.01f);  // past T.z + S + r
    EXPECT_EQ(rig.tracker->CurrentLandscapeZone(), Zone(2));
    EXPECT_EQ(rig.stairs->resets, 1);
    EXPECT_GE(rig.climbOffs, 1);
}

TEST_F(PlayerMovementTest, StairsDownNearTheFloorEndsInTheBottomZoneUnlessForbidden) {
    for (bool forbid : {false, true}) {
        StairsRig rig(Vector3(0, 0.5f, -2));
        // Set after the rig has activated the module, so the flag must be read on the way out.
        // When it is set, the climb still ends but the tracker stays in zone 0.
        rig.stairs->bottom.forbidChangeZone = forbid;
        rig.m->SetInputDirection(Vector3(0, -1, 0));
        for (int i = 0; i < 100 && rig.m->IsVerticalMovementModule(); ++i)
            Frames(1);
        EXPECT_FALSE(rig.m->IsVerticalMovementModule()) << forbid;
        EXPECT_LT(rig.m->transform()->position().y, 0.15f) << forbid;
        EXPECT_EQ(rig.tracker->CurrentLandscapeZone(), forbid ? Zone(0) : Zone(1)) << forbid;
        EXPECT_EQ(rig.m->verticalCharacterMovementModule.stairs.Get(), nullptr);
        DestroyImmediate(rig.m->gameObject());
    }
}

}  // namespace
