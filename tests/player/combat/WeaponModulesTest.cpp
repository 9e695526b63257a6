/*
 * Checks the damage shapes by themselves and then the weapon modules that lock movement, draw the
 * sword or fire. The sector and the sphere are plain objects: a test fills in their base values,
 * calls Reset, then DoDamage with the attacker. The modules are components, added by the setup
 * passed to MakeFighter and driven by calling DoAttackStage directly, with no AttackingUnit in
 * between. Engine steps are needed only where time has to pass, for a lock to run out or the sword
 * to be put away.
 */
#include <gtest/gtest.h>

#include "CombatTestKit.h"
#include "TestSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "player/combat/HealthExtensions.h"
#include "player/combat/WeaponModuleProjectile.h"
#include "player/combat/WeaponModuleSword.h"
#include "player/combat/WeaponSubModuleSectorDamage.h"
#include "player/combat/WeaponSubModuleSphereDamage.h"
#include "player/inventory/SwordVisualController.h"
#include "player/units/PlayerMovement.h"
#include "world/mining/Durability.h"

using namespace platform;
using namespace combat_test;

namespace {

class WeaponModulesTest : public ::testing::Test {
protected:
    void SetUp() override { InGameContext::SetCurrent(std::make_unique<InGameContext>()); }

    // The player at the origin facing +z, on a capsule with movement, holding the weapon the setup adds.
    template <class Setup>
    IUnit* MakeFighter(Setup setup) {
        // The setup runs inside this call, before the unit wakes, so pointers it stores in a
        // test's locals are ready once MakeFighter returns.
        return MakeUnit<UnitKind::UserUnit>(Vector3(0), 10, 0.4f, [&](GameObject* go) {
            auto* cc = go->AddComponent<CharacterController>();
            cc->SetRadius(0.4f);
            cc->SetHeight(1.8f);
            cc->SetCenter(Vector3(0, 0.9f, 0));
            go->AddComponent<PlayerMovement>();
            setup(go);
        });
    }

    Engine engine;
};

TEST_F(WeaponModulesTest, TheSectorHitsBodiesReachingIntoItsArcOnly) {
    IUnit* self = MakeUnit<UnitKind::UserUnit>(Vector3(0), 10, 0.4f);
    WeaponSubModuleSectorDamage sector;
    sector.isActive = true;
    sector.baseAttackDamage = 3;
    sector.Reset();
    struct Case {
        const char* what;
        Vector3 at;
        float radius;
        bool hit;
    };
    // The arc of 95 degrees ends 47.5 degrees off +z; (1.4, 0, 0.8) lies 60 degrees off it.
    const Case cases[] = {
        {"ahead, its edge within reach", {0, 0, 2.5f}, 0.6f, true},
        {"ahead, beyond reach", {0, 0, 2.7f}, 0.6f, false},
        {"behind, small", {0, 0, -1}, 0.3f, false},
        {"off the arc, small", {1.4f, 0, 0.8f}, 0.1f, false},
        {"off the arc, its circle over the edge", {1.4f, 0, 0.8f}, 0.6f, true},
    };
    // The body's circle counts, not its centre: 2.5 - 0.6 = 1.9 is in reach and 2.7 - 0.6 = 2.1 is
    // not. The point off the arc is about 1.61 away and some 12.8 degrees past the edge, which
    // puts it about 0.36 from the edge line. A radius of 0.1 falls short of that and 0.6 crosses
    // it.
    for (const Case& c : cases) {
        IUnit* unit = MakeUnit(c.at, 10, c.radius);
        sector.DoDamage(self);
        EXPECT_EQ(unit->Health()->CurrentHealth(), c.hit ? 7 : 10) << c.what;
        // Removed at once, or the next blow would strike this unit as well.
        platform::DestroyImmediate(unit->GetGameObject());
    }
    IUnit* ally = MakeUnit<UnitKind::Pet>(Vector3(0, 0, 1));
    IUnit* dead = MakeUnit(Vector3(0, 0, 1.2f));
    HealthExtensions::DoDamage(dead->Health(), 10, nullptr);
    int deadChanges = 0;
    // Subscribed after the killing blow, so only a change made by the sector would be counted.
    Subscription s = dead->Health()->OnChangeHealth().Subscribe([&](const HealthChangeEvent&) { ++deadChanges; });
    sector.DoDamage(self);
    EXPECT_EQ(ally->Health()->CurrentHealth(), 10) << "allies are spared";
    EXPECT_EQ(self->Health()->CurrentHealth(), 10) << "and the attacker";
    EXPECT_EQ(deadChanges, 0) << "the dead refuse it";
    sector.isActive = false;
    IUnit* enemy = MakeUnit(Vector3(0, 0, 1));
    sector.DoDamage(self);
    EXPECT_EQ(enemy->Health()->CurrentHealth(), 10) << "inactive";
}

TEST_F(WeaponModulesTest, TheSphereSitsInTheFacingFrameAndHitsAnyHealthButTheAttackers) {
    IUnit* self = MakeFighter([](GameObject*) {});
    self->GetTransform()->SetRotation(Euler(Vector3(0, 90, 0)));  // facing +x
    // The crates are no units: they have a collider and a Durability alone, so a hit on them shows
    // that the sphere does not look for units only.
    auto makeBreakable = [](const Vector3& at) {
        GameObject* go = GameObject::Create("Crate");
        go->SetActive(false);
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider>()->SetSize(Vector3(0.4f));
        go->AddComponent<Durability>()->maxDurability = 10;
        go->SetActive(true);
        return go->GetComponent<Durability>();
    };
    Durability* right = makeBreakable(Vector3(2, 0.5f, 0));
    Durability* ahead = makeBreakable(Vector3(0, 0.5f, 2));
    WeaponSubModuleSphereDamage sphere;
    sphere.isActive = true;
    sphere.baseAttackDamage = 4;
    sphere.baseRange = 1.3f;  // reaches the attacker's own capsule too
    // Turned by 90 degrees, this offset puts the centre at (1, 0.5, 0). The crate on +x has its
    // near face at 1.8, 0.8 from the centre and within 1.3; the one on +z is almost 2 away.
    // Without the turn the centre would be (0, 0.5, 1) and the results would change places.
    sphere.offset = Vector3(0, 0.5f, 1);
    sphere.Reset();
    sphere.DoDamage(self);
    EXPECT_EQ(right->CurrentHealth(), 6) << "offset z is the facing, here +x";
    EXPECT_EQ(ahead->CurrentHealth(), 10);
    EXPECT_EQ(self->Health()->CurrentHealth(), 10);
}

TEST_F(WeaponModulesTest, AnAttackStartLocksAsTheWeaponSays) {
    struct Case {
        const char* what;
        float time;
        bool movement, rotation;
        bool lockedMovement, lockedRotation;
    };
    const Case cases[] = {
        {"both", 0.3f, true, true, true, true},
        {"turning only", 0.3f, false, true, false, true},
        {"no time, no lock", 0, true, true, false, false},
    };
    for (const Case& c : cases) {
        WeaponModuleSword* sword = nullptr;
        IUnit* self = MakeFighter([&](GameObject* go) {
            sword = go->AddComponent<WeaponModuleSword>();
            sword->disableMovementTime = c.time;
            sword->disableMovement = c.movement;
            sword->disableRotation = c.rotation;
        });
        PlayerMovement* movement = self->PlayerMovement();
        IUnit* enemy = MakeUnit(Vector3(0, 0, 1));
        sword->DoAttackStage(AttackStage::StartAttack, enemy);
        EXPECT_EQ(movement->DisableMovement.Value(), c.lockedMovement) << c.what;
        EXPECT_EQ(movement->DisableRotation.Value(), c.lockedRotation) << c.what;
        // 16 steps make 0.32 s, just past the lock time of 0.3 s.
        for (int i = 0; i < 16; ++i)
            engine.Step(0.02);
        EXPECT_FALSE(movement->DisableMovement.Value() || movement->DisableRotation.Value()) << c.what << " after";
        sword->DoAttackStage(AttackStage::StartAttack, enemy);
        // Called with no step in between, so the lock is still running and Reset has to lift it at
        // once.
        sword->Reset();
        EXPECT_FALSE(movement->DisableMovement.Value() || movement->DisableRotation.Value()) << c.what << " reset";
        platform::DestroyImmediate(self->GetGameObject());
        platform::DestroyImmediate(enemy->GetGameObject());
    }
}

TEST_F(WeaponModulesTest, TheSwordIsDrawnForAFoeNotForAPeacefulAnimalAndSheathed105AfterTheBlow) {
    WeaponModuleSword* sword = nullptr;
    SwordVisualController* visual = nullptr;
    MakeFighter([&](GameObject* go) {
        auto anchor = [go](const char* name) {
            GameObject* a = GameObject::Create(name);
            a->transform()->SetParent(go->transform(), false);
            return a->transform();
        };
        visual = go->AddComponent<SwordVisualController>();
        visual->spineAnchor = anchor("Spine");
        visual->handAnchor = anchor("Hand");
        visual->sword = anchor("Sword");
        // The sword starts at the spine, so InHand turning true later can only come from a draw.
        visual->sword->SetParent(visual->spineAnchor.Get(), false);
        sword = go->AddComponent<WeaponModuleSword>();
        sword->sectorDamage.isActive = true;
    });
    IUnit* sheep = MakeUnit<UnitKind::PeacefulAnimal>(Vector3(0, 0, 1));
    sword->DoAttackStage(AttackStage::StartAttack, sheep);
    EXPECT_FALSE(visual->InHand());
    IUnit* foe = MakeUnit(Vector3(0, 0, 1.5f));
    // The target of the start decides the draw: the sheep's left the sword sheathed, this one
    // takes it in hand.
    sword->DoAttackStage(AttackStage::StartAttack, foe);
    EXPECT_TRUE(visual->InHand());
    sword->DoAttackStage(AttackStage::DoDamage, foe);
    EXPECT_EQ(foe->Health()->CurrentHealth(), 9);
    EXPECT_EQ(sheep->Health()->CurrentHealth(), 9) << "the blow spares no one in the arc";
    // Timed from the blow: 50 steps make 1.00 s and 4 more make 1.08 s, so the sheathing at 1.05 s
    // falls between the two checks.
    for (int i = 0; i < 50; ++i)
        engine.Step(0.02);
    EXPECT_TRUE(visual->InHand()) << "1.0 s after the blow";
    for (int i = 0; i < 4; ++i)
        engine.Step(0.02);
    EXPECT_FALSE(visual->InHand()) << "1.08 s after";
}

TEST_F(WeaponModulesTest, AProjectileWeaponWithoutSpawnPointOrTemplateFiresNothing) {
    testing_support::ScopedGameFolders folders;
    // A template with a name and no components, so it loads but cannot serve as a projectile. The
    // last part of the test relies on that.
    folders.resources.Write("templates/Shot.json", R"({"object": {"name": "Shot"}})");
    LogCapture logs;
    WeaponModuleProjectile* bow = nullptr;
    IUnit* self = MakeFighter([&](GameObject* go) {
        bow = go->AddComponent<WeaponModuleProjectile>();
        // A lock time above 0, so that the missing lock below is due to the missing template and
        // not to a zero time.
        bow->disableMovementTime = 0.3f;
    });
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "has no projectile template"));
    IUnit* foe = MakeUnit(Vector3(0, 0, 2));
    bow->DoAttackStage(AttackStage::StartAttack, foe);
    bow->DoAttackStage(AttackStage::DoDamage, foe);
    EXPECT_FALSE(self->PlayerMovement()->DisableMovement.Value()) << "without its template the weapon is inert";

    bow->projectilePrefab = Resources::LoadTemplate("templates/Shot");
    ASSERT_NE(bow->projectilePrefab, nullptr);
    bow->DoAttackStage(AttackStage::StartAttack, foe);
    EXPECT_TRUE(self->PlayerMovement()->DisableMovement.Value()) << "without a spawn point it still locks";
    bow->DoAttackStage(AttackStage::DoDamage, foe);
    // The two transforms are the fighter's and the foe's; a shot would add a third. The spawn
    // point is created only after this count, or it would be counted too.
    EXPECT_EQ(Scene::FindObjectsOfType<Transform>(true).size(), 2u) << "and fires nothing";

    GameObject* point = GameObject::Create("Spawn");
    bow->spawnPoint = point->transform();
    // Template and spawn point are both there now, so the weapon gets as far as the template's
    // missing component, logs it, and the foe keeps its full 10.
    bow->DoAttackStage(AttackStage::DoDamage, foe);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "has no projectile component"));
    EXPECT_EQ(foe->Health()->CurrentHealth(), 10);
}

}  // namespace
