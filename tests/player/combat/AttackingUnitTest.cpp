/*
 * Builds one attacker, steps the engine by hand and checks whom it targets and when its attacks
 * start. MakeAttacker gives the unit a RecordingWeapon and keeps its pointer in the fixture, so a
 * test can change range or angle between steps and read back the recorded stages. That weapon
 * deals no damage, so units die only where a test calls DoDamage. No animation plays either: a
 * test calls InvokeDealDamage itself to mark the hit, which ends the lock on the target.
 */
#include <gtest/gtest.h>

#include "CombatTestKit.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "player/combat/AttackingUnit.h"
#include "player/combat/HealthExtensions.h"
#include "player/units/PlayerMovement.h"

using namespace platform;
using namespace combat_test;

namespace {

// An attacker at the origin facing +z with a recording weapon, among units placed round it.
class AttackingUnitTest : public ::testing::Test {
protected:
    void SetUp() override { InGameContext::SetCurrent(std::make_unique<InGameContext>()); }

    // MakeUnit runs the lambda while the object is still inactive, so the weapon and the attack
    // type are in place before the unit wakes. The weapon member is null until this has been
    // called.
    AttackingUnit* MakeAttacker(AttackingUnit::AutoAttackType type = AttackingUnit::AutoAttackType::Default) {
        auto* self = MakeUnit<UnitKind::UserUnit>(Vector3(0), 10, 0.4f, [&](GameObject* go) {
            weapon = go->AddComponent<RecordingWeapon>();
            go->AddComponent<AttackingUnit>()->autoAttackType = type;
        });
        return self->GetComponent<AttackingUnit>();
    }

    Engine engine;
    RecordingWeapon* weapon = nullptr;
};

TEST_F(AttackingUnitTest, TargetsAHostileLivingUnitWhoseBodyIsInReach) {
    AttackingUnit* attacker = MakeAttacker();
    weapon->angle = -1;  // targets only: no attack starts
    struct Case {
        const char* what;
        Vector3 at;
        float radius;
        UnitKind kind;
        bool dead;
        bool target;
    };
    const Case cases[] = {
        {"its edge within reach", {0, 0, 2.4f}, 0.5f, UnitKind::Enemy, false, true},
        {"its edge beyond reach", {0, 0, 2.6f}, 0.5f, UnitKind::Enemy, false, false},
        {"its edge just at reach", {0, 0, 2.5f}, 0.5f, UnitKind::Enemy, false, true},
        {"its edge just at reach aslant", {1.5f, 0, 2}, 0.5f, UnitKind::Enemy, false, true},
        {"its edge a hair beyond reach", {0, 0, 2.501f}, 0.5f, UnitKind::Enemy, false, false},
        {"in reach above", {0, 1.5f, 1}, 0.5f, UnitKind::Enemy, false, true},
        {"an ally", {0, 0, 1}, 0.5f, UnitKind::Pet, false, false},
        {"a dead one", {0, 0, 1}, 0.5f, UnitKind::Enemy, true, false},
        {"a peaceful animal behind", {0, 0, -1}, 0.5f, UnitKind::PeacefulAnimal, false, true},
    };
    for (const Case& c : cases) {
        // The kind is a template argument, so a run-time value has to pick an instantiation. The
        // cast gives the branches a common type, which pointers to different CombatUnit classes
        // lack.
        IUnit* unit = c.kind == UnitKind::Pet              ? MakeUnit<UnitKind::Pet>(c.at, 10, c.radius)
                      : c.kind == UnitKind::PeacefulAnimal ? MakeUnit<UnitKind::PeacefulAnimal>(c.at, 10, c.radius)
                                                           : static_cast<IUnit*>(MakeUnit(c.at, 10, c.radius));
        if (c.dead) HealthExtensions::DoDamage(unit->Health(), 10, nullptr);
        engine.Step(0.02);
        EXPECT_EQ(attacker->CurrentTarget(), c.target ? unit : nullptr) << c.what;
        platform::DestroyImmediate(unit->GetGameObject());
    }
    // With a maximum of 0 MakeUnit adds no UnitHealth, so this unit is in reach but has no health
    // component.
    MakeUnit(Vector3(0, 0, 1), 0);
    engine.Step(0.02);
    EXPECT_EQ(attacker->CurrentTarget(), nullptr) << "a unit without health";
}

TEST_F(AttackingUnitTest, OfTwoAtOneDistanceTheEarlierListedIsChosen) {
    AttackingUnit* attacker = MakeAttacker();
    // Both edges lie 1.0 away, so distance cannot decide between them and the one created first
    // has to win.
    IUnit* first = MakeUnit(Vector3(1.5f, 0, 0));
    MakeUnit(Vector3(-1.5f, 0, 0));
    MakeUnit(Vector3(0, 0, 3));  // out of reach
    engine.Step(0.02);
    EXPECT_EQ(attacker->CurrentTarget(), first);
}

TEST_F(AttackingUnitTest, AnAttackStartsAtOnceThenOncePerDelayCountedFromTheStart) {
    AttackingUnit* attacker = MakeAttacker();
    int raised = 0;
    Subscription s = attacker->OnStartAttack.Subscribe([&](AttackingUnit*) { ++raised; });
    IUnit* enemy = MakeUnit(Vector3(0, 0, 1.5f));
    engine.Step(0.02);
    ASSERT_EQ(weapon->Starts(), 1) << "the first attack needs no wait";
    EXPECT_EQ(weapon->stages.back().second, enemy);
    EXPECT_EQ(attacker->LastAttackStage(), AttackStage::StartAttack);
    EXPECT_EQ(raised, 1);
    // The steps add up to 0.02 + 0.50 + 0.45 = 0.97 s, short of the delay of 1; one more makes
    // 1.02 s and brings the second start. Counted from the hit at 0.52 s, the delay would last
    // until 1.52 s.
    for (int i = 0; i < 10; ++i)
        engine.Step(0.05);  // the hit comes half-way, and does not move the next start
    attacker->InvokeDealDamage();
    EXPECT_EQ(weapon->stages.back().first, AttackStage::DoDamage);
    EXPECT_EQ(weapon->stages.back().second, enemy);
    for (int i = 0; i < 9; ++i)
        engine.Step(0.05);
    EXPECT_EQ(weapon->Starts(), 1) << "0.97 s after the start";
    engine.Step(0.05);
    EXPECT_EQ(weapon->Starts(), 2);
    EXPECT_EQ(raised, 2);
}

TEST_F(AttackingUnitTest, AnAttackStartsOnlyWithinTheWeaponsStartAngle) {
    AttackingUnit* attacker = MakeAttacker();
    weapon->angle = 10;
    // This attacker has no movement component to turn it round, so only the wider angle set below
    // lets the attack start.
    IUnit* behind = MakeUnit(Vector3(0, 0, -1.5f));
    engine.Step(0.02);
    EXPECT_EQ(attacker->CurrentTarget(), behind) << "targeted, for movement turns toward it";
    EXPECT_EQ(weapon->Starts(), 0);
    weapon->angle = 180;
    engine.Step(0.02);
    EXPECT_EQ(weapon->Starts(), 1);
}

TEST_F(AttackingUnitTest, TheTargetStaysLockedFromTheStartUntilTheHit) {
    AttackingUnit* attacker = MakeAttacker();
    IUnit* far = MakeUnit(Vector3(0, 0, 1.8f));
    engine.Step(0.02);
    ASSERT_EQ(attacker->CurrentTarget(), far);
    // Its edge is 0.3 away against 1.3 for the other, so without the lock it would be chosen next.
    IUnit* near = MakeUnit(Vector3(0, 0, 0.8f));
    engine.Step(0.02);
    EXPECT_EQ(attacker->CurrentTarget(), far) << "locked while the attack plays";
    attacker->InvokeDealDamage();
    engine.Step(0.02);
    EXPECT_EQ(attacker->CurrentTarget(), near);
}

TEST_F(AttackingUnitTest, ATargetThatDiesIsDroppedAndANewOneSearched) {
    AttackingUnit* attacker = MakeAttacker();
    IUnit* first = MakeUnit(Vector3(0, 0, 1));
    IUnit* second = MakeUnit(Vector3(0, 0, 2));
    engine.Step(0.02);
    // The hit comes before the death, so the first attack is over. The 60 steps of 0.02 s then
    // cover what is left of the 1 s delay.
    attacker->InvokeDealDamage();
    HealthExtensions::DoDamage(first->Health(), 10, nullptr);
    for (int i = 0; i < 60 && weapon->Starts() < 2; ++i)
        engine.Step(0.02);
    EXPECT_EQ(weapon->Starts(), 2);
    EXPECT_EQ(weapon->stages.back().second, second);
}

TEST_F(AttackingUnitTest, WhenStayAMovingUnitStartsNothingAndKeepsItsTarget) {
    auto* ground = GameObject::Create("Ground");
    // The box is 1 high, so its top lies at y = 0, just under the walker's feet at 0.02.
    ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
    ground->AddComponent<BoxCollider>()->SetSize(Vector3(60, 1, 60));
    auto* go = GameObject::Create("Walker");
    go->transform()->SetPosition(Vector3(0, 0.02f, 0));
    go->SetActive(false);
    auto* cc = go->AddComponent<CharacterController>();
    cc->SetRadius(0.4f);
    cc->SetHeight(1.8f);
    cc->SetCenter(Vector3(0, 0.9f, 0));
    weapon = go->AddComponent<RecordingWeapon>();
    auto* attacker = go->AddComponent<AttackingUnit>();
    attacker->autoAttackType = AttackingUnit::AutoAttackType::WhenStay;
    auto* movement = go->AddComponent<PlayerMovement>();
    go->AddComponent<CombatUnit<UnitKind::UserUnit>>();
    go->SetActive(true);
    weapon->range = 0;  // nothing in reach while it gets going
    movement->SetInputDirection(Vector3(1, 0, 0));
    for (int i = 0; i < 5; ++i)
        engine.Step(0.02);
    ASSERT_GT(glm::length(movement->Velocity()), 0.1f);
    weapon->range = 2;
    // Placed from where the walker is now, since he has moved. This one's edge is 3.5 away, out of
    // reach; the next one's is about 0.6, so a fresh choice would take it.
    IUnit* chosen = MakeUnit(go->transform()->position() + Vector3(0, 0, 4));
    IUnit* near = MakeUnit(go->transform()->position() + Vector3(0.5f, 0, 1));
    attacker->SetCurrentTarget(chosen);  // chosen earlier, now out of reach
    for (int i = 0; i < 5; ++i)
        engine.Step(0.02);
    EXPECT_EQ(attacker->CurrentTarget(), chosen) << "moving, the target is not chosen anew";
    EXPECT_EQ(weapon->Starts(), 0);
    movement->SetInputDirection(Vector3(0));
    for (int i = 0; i < 10 && weapon->Starts() == 0; ++i)
        engine.Step(0.02);
    EXPECT_EQ(attacker->CurrentTarget(), near);
    EXPECT_EQ(weapon->Starts(), 1) << "standing still, it fights";
}

TEST_F(AttackingUnitTest, ADeadAttackerResetsItsWeaponAndClearsItsTargetUntilAlive) {
    AttackingUnit* attacker = MakeAttacker();
    MakeUnit(Vector3(0, 0, 1));
    engine.Step(0.02);
    ASSERT_EQ(weapon->Starts(), 1);
    IUnitHealth* own = attacker->GetComponent<UnitHealth>();
    HealthExtensions::DoDamage(own, 10, nullptr);
    EXPECT_EQ(weapon->resets, 1);
    EXPECT_EQ(attacker->LastAttackStage(), AttackStage::NoN);
    attacker->InvokeDealDamage();  // a late hit of the animation
    // 1.6 s is longer than the delay, so it is death and not the wait that holds back the next
    // start.
    for (int i = 0; i < 80; ++i)
        engine.Step(0.02);
    EXPECT_EQ(attacker->CurrentTarget(), nullptr);
    EXPECT_EQ(weapon->Starts(), 1);
    EXPECT_EQ(weapon->stages.back().first, AttackStage::StartAttack) << "no hit while dead";
    // Set and not healed, because a heal on the dead is ignored.
    HealthExtensions::SetHealth(own, 10, nullptr);
    engine.Step(0.02);
    EXPECT_EQ(weapon->Starts(), 2);
}

TEST_F(AttackingUnitTest, WithoutAWeaponItLogsAndNeverTargets) {
    // Capturing begins before the unit is made, since the error is logged while it is being
    // created.
    LogCapture logs;
    auto* self =
        MakeUnit<UnitKind::UserUnit>(Vector3(0), 10, 0.4f, [](GameObject* go) { go->AddComponent<AttackingUnit>(); });
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "has no weapon module"));
    MakeUnit(Vector3(0, 0, 1));
    engine.Step(0.02);
    EXPECT_EQ(self->GetComponent<AttackingUnit>()->CurrentTarget(), nullptr);
}

}  // namespace
