#include <gtest/gtest.h>

#include "app/ParticleEffects.h"
#include "frame/pool/ObjectsPool.h"
#include "frame/pool/ObjectsPoolHelper.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneBuild.h"
#include "platform/render/ParticleSystem.h"

using namespace platform;

// A pooled hit effect of particle systems goes back to the pool once its particles are gone.
TEST(ParticleEffectsTest, PoolWatchSeesParticleSystems) {
    Engine engine;
    engine.SetClock(std::make_unique<ManualClock>());
    InstallParticleEffects();
    auto t = std::make_unique<Template>();
    t->root = Json::parse(R"({"name": "Hit", "components": [{"type": "ParticleSystem", "fields": {"loop": false,
        "duration": 0.5, "startLifetime": 0.3, "rateOverTime": 0, "burstCount": 4}}],
        "children": [{"name": "Sparks", "components": [{"type": "ParticleSystem", "fields": {"loop": false,
        "duration": 0.5, "startLifetime": 1.5, "rateOverTime": 0, "burstCount": 2}}]}]})");
    t->file = "Tests/Hit";
    Template* hit = t.get();
    Resources::Add("Tests/Hit", std::move(t));

    GameObject* fx = ObjectsPool::Pop(hit);
    ASSERT_NE(fx, nullptr);
    IParticleEffect* effect = ObjectsPoolHelper::FindParticleEffect(fx);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(ObjectsPoolHelper::FindParticleEffect(fx), effect);  // one adapter per object
    EXPECT_FLOAT_EQ(effect->duration(), 0.5f);
    EXPECT_FALSE(effect->loop());
    ObjectsPoolHelper::AutoPushToPoolParticle(fx);
    for (int i = 0; i < 10; ++i)
        engine.Step(0.1);
    // The parent's particles died long ago, the child's still fly.
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_EQ(effect->particleCount(), 0);
    for (int i = 0; i < 8; ++i)
        engine.Step(0.1);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(ObjectsPool::CachedCount(hit), 1);

    // Taken out again, it plays from the start.
    GameObject* again = ObjectsPool::Pop(hit);
    ASSERT_EQ(again, fx);
    engine.Step(0.1);
    EXPECT_EQ(again->GetComponent<ParticleSystem>()->particleCount(), 4);
    EXPECT_EQ(ObjectsPoolHelper::FindParticleEffect(GameObject::Create("Plain")), nullptr);
}
