#include "LevelRoad.h"
#include "ScreenshotSupport.h"
#include "creatures/TrainingDummy.h"
#include "frame/pool/ObjectsPool.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "player/combat/ArrowProjectile.h"
#include "player/combat/AttackingUnit.h"
#include "player/combat/HealthExtensions.h"
#include "player/combat/IUnitHealth.h"
#include "player/inventory/SwordVisualController.h"
#include "ui/widgets/UnitHealthBar.h"

using platform::Vector3;

namespace {

// The training ground as the game starts it with --scene Training: straw dummies in front of the player, an
// archer dummy further off and a wall.
class TrainingSceneTest : public LevelRoad {
protected:
    static TrainingDummy* Dummy(const char* name) {
        for (auto* dummy : platform::Scene::FindObjectsOfType<TrainingDummy>())
            if (dummy->gameObject()->Name() == name) return dummy;
        return nullptr;
    }
    static int HealthOf(IUnit* unit) { return unit->Health()->CurrentHealth(); }
    static AttackingUnit* Attacker() { return Player()->GetComponent<AttackingUnit>(); }
    static SwordVisualController* Sword() { return Player()->GetComponent<SwordVisualController>(); }
    // Effects showing now, by the name of their template.
    static int Showing(const std::string& name) {
        int n = 0;
        for (auto* effect : platform::Scene::FindObjectsOfType<platform::ParticleSystem>())
            if (effect->gameObject()->Name() == name + "(Clone)") ++n;
        return n;
    }
    void WalkTo(const Vector3& to, float reach) {
        for (int i = 0; i < 300 && !pilot.Steer(PlayerPosition(), to, reach); ++i)
            engine.Step(DT);
        pilot.Release();
    }
    // An arrow of the archer's template, fired from the point along the direction.
    static ArrowProjectile* Fire(const Vector3& from, const Vector3& direction, IUnit* owner, int damage = 3) {
        auto* prefab = platform::Resources::LoadTemplate("templates/Combat/Arrow");
        platform::GameObject* shot = ObjectsPool::Pop(prefab, from, platform::LookRotation(direction));
        auto* arrow = shot ? shot->GetComponent<ArrowProjectile>() : nullptr;
        if (!arrow) return nullptr;
        arrow->SetOwner(owner);
        arrow->SetDamage(damage);
        return arrow;
    }
};

TEST_F(TrainingSceneTest, ThePlayerSwordsTheDummyOnceASecondDrawingTheSwordAndSheathingItAfter) {
    platform::LogCapture logs;
    ASSERT_TRUE(OpenGameWindow(engine));
    ASSERT_TRUE(StartGame("Training"));
    EXPECT_EQ(logs.Count(platform::LogLevel::Error), 0) << "the training ground loads clean";
    TrainingDummy* dummy = Dummy("Dummy");
    ASSERT_NE(dummy, nullptr);
    ASSERT_NE(Attacker(), nullptr);
    ASSERT_NE(Sword(), nullptr);
    EXPECT_EQ(HealthOf(dummy), 30);
    EXPECT_FALSE(Sword()->InHand()) << "on the back at the start";
    EXPECT_EQ(Attacker()->CurrentTarget(), nullptr) << "the dummy stands out of reach";

    // Walking up, the dummy comes into reach and the attack starts by itself.
    const Vector3 at = dummy->transform()->position();
    for (int i = 0; i < 300 && Attacker()->LastAttackStage() == AttackStage::NoN; ++i) {
        pilot.Steer(PlayerPosition(), at, 0.1f);
        engine.Step(DT);
    }
    pilot.Release();
    ASSERT_EQ(Attacker()->CurrentTarget(), dummy);
    EXPECT_LE(glm::distance(PlayerPosition(), at), 2 + dummy->SizeRadius() + 0.2f);
    EXPECT_TRUE(Sword()->InHand()) << "drawn as the attack starts";
    EXPECT_TRUE(Player()->PlayerMovement()->DisableMovement.Value()) << "the swing holds the player";

    // The swing's hit takes 5 off; the next comes a second after the first.
    std::vector<double> hits;
    platform::Subscription s = dummy->Health()->OnChangeHealth().Subscribe(
        [&](const HealthChangeEvent&) { hits.push_back(platform::Time::timeAsDouble()); });
    bool tried = false, shot = false;
    for (int i = 0; i < 150 && hits.size() < 3; ++i) {
        if (hits.size() == 1 && !tried && Attacker()->LastAttackStage() == AttackStage::StartAttack) {
            std::vector<unsigned char> pixels;
            int w = 0, h = 0;
            tried = true;
            shot = TakeScreenshot(engine, DT, "training-attack.png", pixels, w, h);
        } else {
            engine.Step(DT);
        }
    }
    EXPECT_TRUE(shot);
    auto* sparks = Player()->transform()->Find("SwordHit");
    ASSERT_NE(sparks, nullptr);
    EXPECT_TRUE(sparks->gameObject()->GetComponentInChildren<platform::ParticleSystem>()->isPlaying())
        << "the blow's sparks";
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(HealthOf(dummy), 15);
    EXPECT_NEAR(hits[1] - hits[0], 1.0, 0.05);
    EXPECT_NEAR(hits[2] - hits[1], 1.0, 0.05);

    // Walked away, the sword goes back on the back 1.05 s after the last blow.
    const double last = hits.back();
    for (int i = 0; i < 100 && Sword()->InHand(); ++i) {
        pilot.Steer(PlayerPosition(), Vector3(0, 0, -8), 0.1f);
        engine.Step(DT);
    }
    pilot.Release();
    EXPECT_FALSE(Sword()->InHand());
    EXPECT_NEAR(platform::Time::timeAsDouble() - last, 1.05, 0.06);
    EXPECT_EQ(hits.size(), 3u) << "out of reach, no more attacks";
}

TEST_F(TrainingSceneTest, TheArcherTurnsToThePlayerInItsReachAndItsArrowHitsHim) {
    ASSERT_TRUE(StartGame("Training"));
    TrainingDummy* archer = Dummy("Archer Dummy");
    ASSERT_NE(archer, nullptr);
    auto* shooter = archer->GetComponent<AttackingUnit>();
    const int full = HealthOf(Player());
    EXPECT_EQ(shooter->CurrentTarget(), nullptr) << "the player starts out of its reach";
    WalkTo(archer->transform()->position() + Vector3(-1.5f, 0, -4.5f), 0.2f);
    EXPECT_EQ(shooter->CurrentTarget(), Player());
    ASSERT_TRUE(StepUntil([&] { return HealthOf(Player()) < full; }, 300)) << "an arrow hits";
    EXPECT_EQ(HealthOf(Player()), full - 1);
    const Vector3 toPlayer = glm::normalize(PlayerPosition() - archer->transform()->position());
    EXPECT_GT(glm::dot(archer->transform()->forward(), toPlayer), 0.98f) << "it has turned to him";
}

TEST_F(TrainingSceneTest, ArrowsEndOnWallsOrInTheAirAndSpareTheirShootersAllies) {
    ASSERT_TRUE(StartGame("Training"));
    TrainingDummy* archer = Dummy("Archer Dummy");
    ASSERT_NE(archer, nullptr);

    // One fired at the wall ends there with its hit effect and hurts no one.
    TrainingDummy* dummy = Dummy("Dummy Left");
    ArrowProjectile* arrow = Fire(Vector3(-5, 1, 3), Vector3(0, 0, 1), archer);
    ASSERT_NE(arrow, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !arrow->gameObject()->activeSelf(); }, 100));
    EXPECT_EQ(Showing("ArrowHit"), 1);
    EXPECT_EQ(Showing("ArrowPoof"), 0);

    // One into the open vanishes past its flying distance, with its ending puff.
    arrow = Fire(Vector3(0, 1.2f, -6), Vector3(0, 0, -1), archer);
    const Vector3 start = arrow->transform()->position();
    ASSERT_TRUE(StepUntil([&] { return !arrow->gameObject()->activeSelf(); }, 200));
    EXPECT_NEAR(glm::distance(arrow->transform()->position(), start), arrow->flyDistance, 0.3f);
    EXPECT_EQ(Showing("ArrowPoof"), 1);

    // The archer's own arrow spares a dummy of its kind; one without a shooter hits anyone.
    const Vector3 target = dummy->transform()->position() + Vector3(0, 1, 0);
    arrow = Fire(target + Vector3(0, 0, -2), Vector3(0, 0, 1), archer);
    ASSERT_TRUE(StepUntil([&] { return !arrow->gameObject()->activeSelf(); }, 100));
    EXPECT_EQ(HealthOf(dummy), 30);
    arrow = Fire(target + Vector3(0, 0, -2), Vector3(0, 0, 1), nullptr);
    ASSERT_TRUE(StepUntil([&] { return !arrow->gameObject()->activeSelf(); }, 100));
    EXPECT_EQ(HealthOf(dummy), 27);

    // Broken, a dummy stands up again at full health 3 s later, its bar shown.
    HealthExtensions::DoDamage(dummy->Health(), 30, nullptr);
    EXPECT_FALSE(dummy->Health()->IsAlive());
    Steps(70, DT);
    EXPECT_FALSE(dummy->Health()->IsAlive()) << "2.8 s after";
    Steps(10, DT);
    EXPECT_EQ(HealthOf(dummy), 30);
    ASSERT_NE(dummy->HealthBar(), nullptr);
    EXPECT_TRUE(dummy->HealthBar()->gameObject()->activeSelf());
}

}  // namespace
