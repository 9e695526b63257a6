/*
 * Exercises a pool that hands out instances of a template and takes them back for reuse, inside a
 * real engine whose time the tests move by hand. Pop places and activates an instance, making one
 * when none is cached; Push deactivates it, detaches it from its parent and counts it as cached.
 * The fixture registers two templates built from JSON, a box with a probe component and a particle
 * effect, and their pointers serve as the keys for Pop and CachedCount. Delayed pushes and the
 * particle watch need frames to run, so those tests step the engine before they check.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/pool/ObjectsPool.h"
#include "frame/pool/ObjectsPoolHelper.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"

namespace {

// Counts its enable hooks; the pool must run them before Pop returns.
class PoolProbe : public platform::Component {
public:
    // Tells a reused instance from a new one: a pre-filled instance has 2 after its first Pop, one
    // made on the spot has 1.
    int enables = 0;
    int value = 0;
    void OnEnable() override {
        ++enables;
        value = 0;  // what an enable hook resets, before the caller sets fields
    }
    template <class V>
    void Fields(V& v) {
        v("value", value);
    }
};

// A particle effect whose state the test drives.
class FakeParticles : public platform::Component, public IParticleEffect {
public:
    float seconds = 1;
    bool looping = false;
    // Not listed in Fields, like the particle count, so the template cannot set it and the test
    // changes it directly.
    bool alive = true;
    int particles = 5;
    float duration() const override { return seconds; }
    bool loop() const override { return looping; }
    // The argument is ignored, so the flag alone decides the answer.
    bool IsAlive(bool) const override { return alive; }
    int particleCount() const override { return particles; }
    template <class V>
    void Fields(V& v) {
        v("seconds", seconds);
        v("looping", looping);
    }
};

}  // namespace

// The templates built in SetUp refer to both components by these type names in their JSON.
BLOCKYARD_REGISTER(PoolProbe);
BLOCKYARD_REGISTER(FakeParticles);

namespace {

using platform::GameObject;
using platform::Vector3;

class ObjectsPoolTest : public testing::Test {
protected:
    void SetUp() override {
        // A hand-driven clock keeps the timed tests from depending on how fast the machine runs.
        engine.SetClock(std::make_unique<platform::ManualClock>());
        box = AddTemplate("Tests/PoolBox", R"({"name": "Box", "position": [5, 6, 7],
            "components": [{"type": "PoolProbe"}]})");
        sparks = AddTemplate("Tests/PoolSparks", R"({"name": "Sparks",
            "components": [{"type": "FakeParticles", "fields": {"seconds": 1}}]})");
    }

    // The raw pointer is taken before ownership moves to Resources; the caller gets a pointer it
    // must not delete.
    static platform::Template* AddTemplate(const std::string& name, const char* json) {
        auto t = std::make_unique<platform::Template>();
        t->root = platform::Json::parse(json);
        t->file = name;
        platform::Template* raw = t.get();
        platform::Resources::Add(name, std::move(t));
        return raw;
    }
    // With the default step, n frames are n / 10 seconds of real time, so 12 frames are 1.2 s.
    void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i)
            engine.Step(dt);
    }

    platform::Engine engine;
    platform::Template* box = nullptr;
    platform::Template* sparks = nullptr;
};

TEST_F(ObjectsPoolTest, FirstPopCreatesThePoolAndPopPushPopReusesTheInstance) {
    EXPECT_FALSE(ObjectsPool::IsExist());
    GameObject* first = ObjectsPool::Pop(box, Vector3(1, 2, 3), platform::IdentityRotation());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(ObjectsPool::IsExist());
    EXPECT_NE(platform::Scene::Find("[ObjectsPool](Auto created)"), nullptr);
    EXPECT_EQ(first->transform()->position(), Vector3(1, 2, 3));

    // The mark would still be there after the next Pop if reuse skipped the enable hook, which
    // sets the value back to 0.
    first->GetComponent<PoolProbe>()->value = 42;
    ObjectsPool::Push(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(ObjectsPool::CachedCount(box), 1);

    GameObject* again = ObjectsPool::Pop(box, Vector3(-4, 0, 9), platform::Euler(0, 90, 0));
    // The one cached instance must be served again, with the pose of the new call and not the one
    // it rested with.
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(again->transform()->position(), Vector3(-4, 0, 9));
    auto* probe = again->GetComponent<PoolProbe>();
    EXPECT_EQ(probe->enables, 2);
    EXPECT_EQ(probe->value, 0);  // the enable hook ran before Pop returned
    EXPECT_EQ(ObjectsPool::CachedCount(box), 0);
}

TEST_F(ObjectsPoolTest, PreFilledInstancesServeFirstThenNewOnesAreMade) {
    GameObject* holder = GameObject::Create("Pool");
    // The holder is inactive while the component is added, so the pool does not wake before its
    // precache list is set.
    holder->SetActive(false);
    auto* pool = holder->AddComponent<ObjectsPool>();
    // The null entry costs an error line and makes nothing; the three boxes are still cached.
    pool->precache = {{box, 3}, {nullptr, 2}};
    platform::LogCapture log;
    holder->SetActive(true);  // wakes and pre-fills
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "ObjectsPool: null prefab in precache!"));
    EXPECT_EQ(ObjectsPool::CachedCount(box), 3);

    std::vector<GameObject*> popped;
    // Three Pops empty the cache and the fourth has to make an instance.
    for (int i = 0; i < 4; ++i)
        popped.push_back(ObjectsPool::Pop(box));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(popped[i]->activeInHierarchy());
        EXPECT_EQ(popped[i]->GetComponent<PoolProbe>()->enables, 2);  // made, rested, popped
    }
    EXPECT_EQ(popped[3]->GetComponent<PoolProbe>()->enables, 1);  // made now
    EXPECT_EQ(ObjectsPool::CachedCount(box), 0);
}

TEST_F(ObjectsPoolTest, PopUnderAParentUsesLocalPose) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition(Vector3(10, 0, 0));
    // The position is local to the parent: (1, 0, 0) under a parent at (10, 0, 0) gives (11, 0, 0)
    // in the world. The reused instance below must follow the same rule.
    GameObject* fresh = ObjectsPool::Pop(box, parent->transform(), Vector3(1, 0, 0), platform::IdentityRotation());
    EXPECT_EQ(fresh->transform()->parent(), parent->transform());
    EXPECT_EQ(fresh->transform()->position(), Vector3(11, 0, 0));

    ObjectsPool::Push(fresh);
    EXPECT_EQ(fresh->transform()->parent(), nullptr);
    GameObject* reused = ObjectsPool::Pop(box, parent->transform(), Vector3(0, 2, 0), platform::IdentityRotation());
    EXPECT_EQ(reused, fresh);
    EXPECT_EQ(reused->transform()->parent(), parent->transform());
    EXPECT_EQ(reused->transform()->localPosition(), Vector3(0, 2, 0));
    EXPECT_EQ(reused->transform()->position(), Vector3(10, 2, 0));

    // The reused instance is still out, so this one is new. Popped with just a parent, it sits at
    // the local origin and not at the template's own position of 5, 6, 7.
    GameObject* plain = ObjectsPool::Pop(box, parent->transform());
    EXPECT_EQ(plain->transform()->localPosition(), Vector3(0));
}

TEST_F(ObjectsPoolTest, FailuresAreLoggedAndSkipped) {
    platform::LogCapture log;
    EXPECT_EQ(ObjectsPool::Pop(nullptr), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "ObjectsPool: null prefab!"));
    ObjectsPool::Push(nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "ObjectsPool: null obj to push!"));

    GameObject* parent = GameObject::Create("Parent");
    // This object never came from a Pop. Push logs that, yet still deactivates and detaches it,
    // and it does not enter the cache of any template checked here.
    GameObject* stranger = GameObject::Create("Stranger");
    stranger->transform()->SetParent(parent->transform());
    ObjectsPool::Push(stranger);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "ObjectsPool: Push object what not in pool! "));
    EXPECT_FALSE(stranger->activeSelf());
    EXPECT_EQ(stranger->transform()->parent(), nullptr);
    EXPECT_EQ(ObjectsPool::CachedCount(box), 0);
}

TEST_F(ObjectsPoolTest, DelayedPushWaitsScaledGameTime) {
    GameObject* obj = ObjectsPool::Pop(box);
    // The delay runs on scaled time: at scale 0.5, the 2 s delay needs 4 s of real time.
    platform::Time::SetTimeScale(0.5f);
    ObjectsPool::Push(obj, 2.0f);
    Frames(30);  // 3 s of real time, 1.5 s of game time
    EXPECT_TRUE(obj->activeSelf());
    // In total 40 frames of 0.1 s at half speed, which is 2 s of game time, so the push is due.
    Frames(10);
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_EQ(ObjectsPool::CachedCount(box), 1);
    // Back to normal speed, so that the 1 s delay below is over within the 15 frames given to it.
    platform::Time::SetTimeScale(1);

    platform::LogCapture log;
    GameObject* doomed = ObjectsPool::Pop(box);
    ObjectsPool::Push(doomed, 1.0f);
    // Destroyed while its push is still pending. When the delay ends, the push finds no object and
    // logs the same error as a push of null.
    platform::Destroy(doomed);
    Frames(15);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "ObjectsPool: null obj to push!"));
}

TEST_F(ObjectsPoolTest, ClearAllCachedDestroysRestingInstancesButOutInstancesCanReturn) {
    GameObject* resting = ObjectsPool::Pop(box);
    GameObject* out = ObjectsPool::Pop(box);
    ObjectsPool::Push(resting);
    // This reference turns false once its object is destroyed, which a raw pointer could not show.
    platform::Ref<GameObject> restingRef(resting);
    ObjectsPool::ClearAllCached();
    // Gives the destruction a frame to take effect before the reference is checked.
    Frames(1);
    EXPECT_FALSE(restingRef);
    EXPECT_EQ(ObjectsPool::CachedCount(box), 0);

    platform::LogCapture log;
    // Clearing drops the resting instances, but the pool still knows the ones that are out: this
    // one returns without an error and is served by the next Pop.
    ObjectsPool::Push(out);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
    EXPECT_EQ(ObjectsPool::Pop(box), out);
}

TEST_F(ObjectsPoolTest, ASecondPoolIsRefusedAndTheFirstStaysInUse) {
    GameObject* obj = ObjectsPool::Pop(box);
    ObjectsPool* first = ObjectsPool::Instance();
    platform::LogCapture log;
    GameObject* other = GameObject::Create("Other pool");
    other->AddComponent<ObjectsPool>();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "We has more than one ObjectsPool!"));
    // The late pool must not take over the instance slot; otherwise obj would be pushed to a pool
    // that never handed it out.
    EXPECT_EQ(ObjectsPool::Instance(), first);
    ObjectsPool::Push(obj);
    EXPECT_EQ(ObjectsPool::CachedCount(box), 1);
}

TEST_F(ObjectsPoolTest, PoolGoesWithItsObjectAndANewOneIsMadeOnDemand) {
    ObjectsPool::Pop(box);
    // Immediate destruction, so IsExist must be false with no frame in between.
    platform::DestroyImmediate(ObjectsPool::Instance()->gameObject());
    EXPECT_FALSE(ObjectsPool::IsExist());
    EXPECT_NE(ObjectsPool::Pop(box), nullptr);
    EXPECT_TRUE(ObjectsPool::IsExist());
}

TEST_F(ObjectsPoolTest, ReuseOverManyRoundsKeepsOneInstance) {
    GameObject* first = ObjectsPool::Pop(box);
    ObjectsPool::Push(first);
    // Empty entries in the engine's list are skipped, so this counts the objects that still exist.
    auto live = [&] {
        return std::count_if(engine.Objects().begin(), engine.Objects().end(),
                             [](const auto& go) { return go != nullptr; });
    };
    // The baseline is taken after the first Pop and Push, so it already includes the pool's own
    // object and the resting instance. Any growth during the rounds would be a leak.
    const auto objects = live();
    for (int i = 0; i < 200; ++i) {
        GameObject* obj = ObjectsPool::Pop(box);
        ASSERT_EQ(obj, first);
        ObjectsPool::Push(obj);
        if (i % 50 == 0) Frames(1);
    }
    EXPECT_EQ(live(), objects);
}

TEST_F(ObjectsPoolTest, ParticleEffectReturnsWhenItHasFinished) {
    GameObject* fx = ObjectsPool::Pop(sparks);
    auto* particles = fx->GetComponent<FakeParticles>();
    ObjectsPoolHelper::AutoPushToPoolParticle(particles);
    // 12 frames are 1.2 s against a duration of 1 s: the time alone does not end the effect while
    // IsAlive is true.
    Frames(12);  // past its duration, still alive
    EXPECT_TRUE(fx->activeSelf());
    particles->alive = false;
    Frames(2);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(ObjectsPool::CachedCount(sparks), 1);

    // A looping effect also ends once it has no live particles left.
    GameObject* loop = ObjectsPool::Pop(sparks);
    auto* looping = loop->GetComponent<FakeParticles>();
    looping->looping = true;
    // The pool serves the instance used above, and FakeParticles has no enable hook to reset it,
    // so its alive flag is still false and must be set again.
    looping->alive = true;
    ObjectsPoolHelper::AutoPushToPoolParticle(loop);
    Frames(12);
    EXPECT_TRUE(loop->activeSelf());
    // The alive flag stays true here; the particle count of zero is what ends a looping effect.
    looping->particles = 0;
    Frames(2);
    EXPECT_FALSE(loop->activeSelf());
}

TEST_F(ObjectsPoolTest, ParticleWatchRefusesMissingAndNonParticleObjects) {
    platform::LogCapture log;
    // The cast picks the overload for objects; a bare nullptr would fit the particle overload as
    // well.
    ObjectsPoolHelper::AutoPushToPoolParticle(static_cast<GameObject*>(nullptr));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Can't overwatch null object!"));
    ObjectsPoolHelper::AutoPushToPoolParticle(ObjectsPool::Pop(box));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Can't overwatch non particle object!"));

    // An effect destroyed while watched is not given back.
    GameObject* fx = ObjectsPool::Pop(sparks);
    ObjectsPoolHelper::AutoPushToPoolParticle(fx);
    platform::Destroy(fx);
    // 1.5 s is past the effect's duration of 1 s, so the watch has had its chance to push it.
    Frames(15);
    EXPECT_EQ(ObjectsPool::CachedCount(sparks), 0);
}

}  // namespace
