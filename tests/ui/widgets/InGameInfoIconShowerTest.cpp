/*
 * Drives an icon that grows while the player is near an object and shrinks once he is away, and at
 * the end a small component that starts a particle effect. Every shower test puts the player
 * somewhere, makes a shower, advances time and reads the icon's local scale or direction. The
 * shower looks at the distance on a timer and not in every frame, so a test that moves the player
 * has to allow for the next check as well as for the scaling itself.
 */
#include "frame/GameFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "player/units/UserUnit.h"
#include "ui/widgets/FxSpawner.h"
#include "ui/widgets/InGameInfoIconShower.h"

using namespace platform;

namespace {

class InGameInfoIconShowerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A bare object is enough for a template, since the tests read nothing but the icon's
        // transform.
        folders.resources.Write("Icon.json", R"({"object": {"id": 1, "name": "Icon"}})");
        player = GameObject::Create("Player");
        player->AddComponent<UserUnit>();
    }
    // A shower at the origin, made inactive so its fields are set before its creation hook.
    InGameInfoIconShower* MakeShower(bool withIcon = true) {
        GameObject* go = GameObject::Create("Chest");
        go->SetActive(false);
        auto* shower = go->AddComponent<InGameInfoIconShower>();
        if (withIcon) shower->iconPrefab = Resources::LoadTemplate("Icon");
        go->SetActive(true);
        return shower;
    }
    float IconScale(InGameInfoIconShower* shower) const { return shower->currentIcon->transform()->localScale().x; }
    void PlayerAt(float z) { player->transform()->SetPosition({0, 0, z}); }

    GameObject* player = nullptr;
};

TEST_F(InGameInfoIconShowerTest, IconGrowsWhileThePlayerIsStrictlyNearerThanTheDistanceAndShrinksAway) {
    PlayerAt(3);  // exactly at the distance: not near
    InGameInfoIconShower* shower = MakeShower();
    // The icon exists as soon as the shower is activated, before the first step, and starts at
    // scale 0.
    ASSERT_TRUE(shower->currentIcon);
    EXPECT_EQ(shower->currentIcon->transform()->parent(), shower->transform());
    // One second covers several checks, so a scale of 0 here is a decision and not a check still
    // to come.
    Steps(10, 0.1);
    EXPECT_FLOAT_EQ(IconScale(shower), 0);

    PlayerAt(2.9f);
    Steps(2, 0.1);  // seen at the next check, at most 0.2 s later
    Steps(6, 0.1);
    EXPECT_NEAR(IconScale(shower), InGameInfoIconShower::SHOWN_SCALE, 1e-4);

    PlayerAt(-4);  // distance is three-dimensional: behind counts too
    Steps(1, 0.1);
    Steps(2, 0.1);
    // Of these 0.3 s up to 0.2 s may pass before the check, so the icon has been shrinking for at
    // least 0.1 s and must be caught between the two scales.
    float shrinking = IconScale(shower);
    EXPECT_GT(shrinking, 0);
    EXPECT_LT(shrinking, InGameInfoIconShower::SHOWN_SCALE);
    Steps(6, 0.1);
    EXPECT_FLOAT_EQ(IconScale(shower), 0);
}

TEST_F(InGameInfoIconShowerTest, ChecksRunOnScaledTime) {
    PlayerAt(10);
    InGameInfoIconShower* shower = MakeShower();
    engine.Step(0.02);  // the first check ran when enabled
    // He moves only after that first check has seen him at 10; otherwise the icon would already be
    // growing when time stops.
    PlayerAt(1);
    Time::SetTimeScale(0);
    Steps(20, 0.1);
    EXPECT_FLOAT_EQ(IconScale(shower), 0) << "a paused game checks no more";
    Time::SetTimeScale(1);
    Steps(10, 0.1);
    EXPECT_NEAR(IconScale(shower), InGameInfoIconShower::SHOWN_SCALE, 1e-4);
}

TEST_F(InGameInfoIconShowerTest, AutoRotationKeepsTheIconFacingItsVectorEveryFrame) {
    PlayerAt(1);
    GameObject* go = GameObject::Create("Sign");
    go->SetActive(false);
    auto* shower = go->AddComponent<InGameInfoIconShower>();
    shower->iconPrefab = Resources::LoadTemplate("Icon");
    shower->autoRotateToWorldVector = true;
    shower->worldVector = {1, 0, 0};
    go->SetActive(true);
    // Several turns with a single step after each: the direction has to be corrected within one
    // frame, and no one angle can pass by chance.
    for (float turn : {30.0f, 90.0f, 200.0f}) {
        go->transform()->SetEulerAngles({0, turn, 0});  // the parent turns; the icon keeps facing +x
        engine.Step(0.02);
        Vector3 forward = shower->currentIcon->transform()->forward();
        EXPECT_NEAR(forward.x, 1, 1e-4) << turn;
        EXPECT_NEAR(forward.z, 0, 1e-4) << turn;
    }
}

TEST_F(InGameInfoIconShowerTest, ReenablingStartsOverAsHiddenAndNoTemplateMeansNoIcon) {
    PlayerAt(1);
    InGameInfoIconShower* shower = MakeShower();
    Steps(8, 0.1);
    ASSERT_NEAR(IconScale(shower), InGameInfoIconShower::SHOWN_SCALE, 1e-4);
    shower->gameObject()->SetActive(false);
    // The icon is flattened by hand while its shower is off. Had the shower still remembered it as
    // shown, no growth would start and the scale would stay at 0.
    shower->currentIcon->transform()->SetLocalScale(Vector3(0));
    shower->gameObject()->SetActive(true);
    Steps(8, 0.1);
    EXPECT_NEAR(IconScale(shower), InGameInfoIconShower::SHOWN_SCALE, 1e-4) << "counted as hidden again, so it grows";

    InGameInfoIconShower* bare = MakeShower(false);
    Steps(3, 0.1);
    EXPECT_FALSE(bare->currentIcon);
    EXPECT_EQ(bare->transform()->childCount(), 0);
}

TEST(FxSpawnerTest, PlayParticleByNameStartsTheEffectAndWithoutOneDoesNothing) {
    Engine engine;
    GameObject* go = GameObject::Create("Sparks");
    go->SetActive(false);
    auto* particles = go->AddComponent<ParticleSystem>();
    // Without this the effect would start by itself and hide whether the message did it.
    particles->main.playOnAwake = false;
    particles->emission.burstCount = 5;
    auto* spawner = go->AddComponent<FxSpawner>();
    spawner->particle = particles;
    go->SetActive(true);
    engine.Step(0.02);
    EXPECT_FALSE(particles->isPlaying());
    go->SendMessage("PlayParticle");  // as an animation event calls it
    engine.Step(0.02);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_GT(particles->particleCount(), 0);

    // The last call has no expectation: it passes by returning with no particle system set.
    spawner->particle = nullptr;
    spawner->PlayParticle();
}

}  // namespace
