/*
 * Drives tweens and sequences through a real Engine in fixed steps and checks positions, callbacks
 * and handle states at known times. A tween is started through Tweens, shaped by chained setters,
 * then advanced by StepFrames, so the expected values follow from frames times step length. At the
 * default step of 0.1 s, ten frames make one second. Sequences place tweens and callbacks on a
 * shared timeline, and the tests check when those run on scaled and on real time. The remaining
 * tests cover early ends: kills, completion, destroyed targets, callbacks that change the running
 * set, and misuse.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {

class TweensTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed gives the random tweens, such as the shake, the same numbers on each run.
        Random::Seed(7);
        go = GameObject::Create("Thing");
        t = go->transform();
    }
    void StepFrames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i)
            engine.Step(dt);
    }

    // The engine is declared before the raw pointers, which are filled in SetUp once it exists.
    Engine engine;
    GameObject* go = nullptr;
    Transform* t = nullptr;
};

void ExpectVec(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The value tweens take a pointer to an object with a getter and a setter, so these three small
// structs serve as targets without being components.
struct Tinted {
    Color c = Color::White();
    Color color() const { return c; }
    void SetColor(const Color& v) { c = v; }
};
struct Group {
    float a = 1;
    float alpha() const { return a; }
    void SetAlpha(float v) { a = v; }
};
struct Filled {
    float f = 0;
    float fillAmount() const { return f; }
    void SetFillAmount(float v) { f = v; }
};

}  // namespace

TEST_F(TweensTest, MoveRunsItsDurationWithEaseAndDelayAndCompletesOnce) {
    int completed = 0;
    Tweens::MoveTo(t, Vector3(10, 0, 0), 1).SetEase(Ease::InQuad).SetDelay(0.5f).OnComplete([&] { ++completed; });
    // Five frames use up the 0.5 s delay exactly, so the object has not moved yet. The next five
    // bring the tween to its half, where InQuad gives 0.25 and 0.25 of 10 is 2.5.
    StepFrames(5);
    ExpectVec(t->position(), Vector3(0));
    StepFrames(5);
    ExpectVec(t->position(), Vector3(2.5f, 0, 0));  // half way, eased in
    // Now at 1.4 s of the 1.5 s that delay and duration add up to, one frame short of the end.
    StepFrames(4);
    EXPECT_EQ(completed, 0);
    StepFrames(1);
    ExpectVec(t->position(), Vector3(10, 0, 0));
    EXPECT_EQ(completed, 1);
    // Extra frames after the end show that the callback does not fire again and that the finished
    // tween has left the active count.
    StepFrames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, TransformTweensEndExactlyOnTheirTargets) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition(Vector3(0, 5, 0));
    t->SetParent(parent->transform());
    const Quaternion turn = Euler(0, 90, 0);
    Tweens::LocalMoveTo(t, Vector3(1, 0, 0), 0.5f);
    // OutBack swings past its target on the way, so this also checks that the last frame lands on
    // the target and not on an overshoot.
    Tweens::LocalRotateTo(t, turn, 0.5f).SetEase(Ease::OutBack);
    Tweens::ScaleTo(t, 2, 0.5f);
    StepFrames(7);
    // The local target (1, 0, 0) under a parent at height 5 is (1, 5, 0) in the world.
    ExpectVec(t->position(), Vector3(1, 5, 0));
    EXPECT_NEAR(glm::dot(t->localRotation(), turn), 1, 1e-5);
    ExpectVec(t->localScale(), Vector3(2));

    GameObject* other = GameObject::Create("Other");
    Tweens::MoveTo(other->transform(), Vector3(3, 3, 3), 0.2f);
    Tweens::RotateTo(other->transform(), turn, 0.2f);
    StepFrames(4);
    ExpectVec(other->transform()->position(), Vector3(3));
    // A quaternion and its negation describe the same turn, so the absolute value of the dot
    // product is compared.
    EXPECT_NEAR(std::abs(glm::dot(other->transform()->rotation(), turn)), 1, 1e-5);
}

TEST_F(TweensTest, LocalJumpHopsAndLands) {
    t->SetLocalPosition(Vector3(0, 0.6f, 0));
    // Start and target are the same point, which leaves the hop as the only movement: 0.6 plus a
    // height of 0.1 gives 0.7 at the top.
    Tweens::LocalJumpTo(t, Vector3(0, 0.6f, 0), 0.1f, 1, 0.2f);
    StepFrames(1);  // half way: top of the hop
    EXPECT_NEAR(t->localPosition().y, 0.7f, 1e-4);
    StepFrames(1);
    ExpectVec(t->localPosition(), Vector3(0, 0.6f, 0));

    Tweens::LocalJumpTo(t, Vector3(4, 0.6f, 0), 1, 2, 1);
    StepFrames(5);  // half way through two hops: on the ground between them
    ExpectVec(t->localPosition(), Vector3(2, 0.6f, 0));
    StepFrames(5);
    ExpectVec(t->localPosition(), Vector3(4, 0.6f, 0));
}

TEST_F(TweensTest, PunchAndShakeEndWhereTheyStarted) {
    const Vector3 scale(0.4f, 0.4f, 0.4f);
    const Quaternion rotation = Euler(10, 20, 30);
    t->SetLocalScale(scale);
    t->SetLocalRotation(rotation);
    Tweens::PunchScale(t, Vector3(0.2f), 1, 4, 1);
    Tweens::ShakeRotation(t, 0.2f, 5, 2, 90, true);
    // The first step is kept out of the sampling below; together with the 70 in the loop it makes
    // 71 × 0.016 = 1.136 s, past the longer tween's one second.
    engine.Step(0.016);
    bool scaleMoved = false, rotationMoved = false;
    for (int i = 0; i < 70; ++i) {
        engine.Step(0.016);
        // The flags collect movement over the whole run, because a swinging value may pass through
        // its start on any single frame. Without them a tween that did nothing would pass the
        // final checks.
        scaleMoved |= glm::length(t->localScale() - scale) > 0.01f;
        rotationMoved |= glm::dot(t->localRotation(), rotation) < 0.99999f;
    }
    EXPECT_TRUE(scaleMoved);
    EXPECT_TRUE(rotationMoved);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    ExpectVec(t->localScale(), scale, 1e-6f);
    EXPECT_NEAR(std::abs(glm::dot(t->localRotation(), rotation)), 1, 1e-6);
}

TEST_F(TweensTest, PunchWithoutElasticityNeverGoesBelowTheStart) {
    Tweens::PunchScale(t, Vector3(0.3f), 0.66f, 5, 0);
    engine.Step(0.01);
    for (int i = 0; i < 70; ++i) {
        engine.Step(0.01);
        // With elasticity 0 the scale swings between the start and the start plus the punch, here
        // 1 to 1.3, and does not rebound below 1.
        EXPECT_GE(t->localScale().x, 1 - 1e-6f);
        EXPECT_LE(t->localScale().x, 1.3f + 1e-6f);
    }
}

TEST_F(TweensTest, SequenceOfScaleUpThenPunchStartsThePunchFromTheScaledUpSize) {
    // Scale from zero to the stored size over 0.15 s, then punch: the punch begins where the scale ended.
    const Vector3 stored(0.4f);
    // The punch is created while the scale is still zero. It has to read its start when its turn
    // comes in the sequence; had it read it at creation, it would return to 0 and the last check
    // would fail.
    t->SetLocalScale(Vector3(0));
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::ScaleTo(t, stored, 0.15f)).Append(Tweens::PunchScale(t, Vector3(0.2f), 1, 4, 1));
    EXPECT_NEAR(s.Duration(), 1.15f, 1e-6);
    StepFrames(3, 0.05);
    ExpectVec(t->localScale(), stored);
    // 24 frames of 0.05 s make 1.2 s, just past the total of 1.15 s.
    StepFrames(21, 0.05);
    EXPECT_FALSE(s.IsActive());
    ExpectVec(t->localScale(), stored, 1e-6f);
}

TEST_F(TweensTest, SequenceTimingUnderScaledAndRealTime) {
    // At half speed a sequence on game time needs twice as many frames as one on real time, which
    // lets one run tell the two clocks apart.
    Time::SetTimeScale(0.5f);
    std::vector<std::string> events;
    // Both sequences have the same timeline: move and scale start at 0, "half" fires at 0.5,
    // "moved" at 1, and the interval stretches the end to 1.5. The inserted empty call at 0.2
    // neither logs nor lengthens it. The callbacks copy name, since the string behind the
    // reference is gone by the time they run.
    auto build = [&](const std::string& name, bool realTime) {
        GameObject* o = GameObject::Create(name);
        Sequence s = Tweens::NewSequence();
        s.Append(Tweens::MoveTo(o->transform(), Vector3(1, 0, 0), 1))
            .Join(Tweens::ScaleTo(o->transform(), 2, 0.5f))
            .AppendCallback([&events, name] { events.push_back(name + " moved"); })
            .AppendInterval(0.5f)
            .Insert(0.2f, Tweens::DelayedCall(0, [] {}))
            .InsertCallback(0.5f, [&events, name] { events.push_back(name + " half"); })
            .OnComplete([&events, name] { events.push_back(name + " done"); });
        s.SetRealTime(realTime);
        return std::make_pair(o, s);
    };
    auto [realObject, real] = build("real", true);
    auto [gameObject, game] = build("game", false);
    EXPECT_NEAR(real.Duration(), 1.5f, 1e-6);
    StepFrames(5);  // 0.5 s real, 0.25 s game
    EXPECT_EQ(events, (std::vector<std::string>{"real half"}));
    ExpectVec(realObject->transform()->localScale(), Vector3(2));  // the joined scale ran with the move
    EXPECT_NEAR(gameObject->transform()->position().x, 0.25f, 1e-4);
    StepFrames(5);
    // After ten frames real time is at 1 s and game time at 0.5 s, so both callbacks fall in the
    // same frame; the real sequence was built first and logs first.
    EXPECT_EQ(events, (std::vector<std::string>{"real half", "real moved", "game half"}));
    StepFrames(5);  // 1.5 s real
    EXPECT_EQ(events.back(), "real done");
    EXPECT_TRUE(game.IsActive());
    StepFrames(15);  // 1.5 s game
    EXPECT_EQ(events.back(), "game done");
    // Three events from each sequence, so none was skipped or repeated.
    EXPECT_EQ(events.size(), 6u);
    ExpectVec(gameObject->transform()->position(), Vector3(1, 0, 0));
}

TEST_F(TweensTest, PrependIntervalDelaysEverything) {
    int fired = 0;
    Sequence s = Tweens::NewSequence();
    // The prepended interval moves the callback already placed at 0 to 0.3, so it fires on the
    // third frame.
    s.AppendCallback([&] { ++fired; }).PrependInterval(0.3f);
    StepFrames(2);
    EXPECT_EQ(fired, 0);
    StepFrames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(TweensTest, KillingByTargetWithAndWithoutCompletion) {
    int completed = 0;
    GameObject* other = GameObject::Create("Other");
    Tweens::MoveTo(t, Vector3(10, 0, 0), 1).OnComplete([&] { ++completed; });
    Tweens::ScaleTo(other->transform(), 3, 1).OnComplete([&] { ++completed; });
    StepFrames(5);
    EXPECT_TRUE(Tweens::IsTweening(t));
    EXPECT_TRUE(Tweens::IsTweening(go));  // a game object counts its components' tweens

    // The return value is the number of tweens ended; the one on the other object is not counted
    // and keeps running.
    EXPECT_EQ(Tweens::Kill(go, false), 1);  // stops where it is, no callback
    const Vector3 stoppedAt = t->position();
    EXPECT_NEAR(stoppedAt.x, 5, 1e-4);
    EXPECT_EQ(Tweens::Kill(other->transform(), true), 1);  // jumps to the end, calls back
    ExpectVec(other->transform()->localScale(), Vector3(3));
    EXPECT_EQ(completed, 1);
    StepFrames(10);
    ExpectVec(t->position(), stoppedAt);
    EXPECT_EQ(completed, 1);
    // The earlier kill left nothing to complete, so asking for completion now finds no tween and
    // the counter stays at 1.
    EXPECT_EQ(Tweens::Kill(go, true), 0);
}

TEST_F(TweensTest, CompletingOrKillingAHandleAndEndlessLoops) {
    int completed = 0;
    Tween endless = Tweens::MoveTo(t, Vector3(1, 0, 0), 1).SetLoops(-1).OnComplete([&] { ++completed; });
    StepFrames(25);  // 2.5 loops
    EXPECT_NEAR(t->position().x, 0.5f, 1e-4);
    // A loop count of -1 has no last loop, yet Complete still puts the object at the end value and
    // calls back once.
    endless.Complete();
    ExpectVec(t->position(), Vector3(1, 0, 0));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(endless.IsActive());

    // Completing a tween that has not started yet still gets to its end.
    t->SetPosition(Vector3(0));
    Tween waiting = Tweens::MoveTo(t, Vector3(0, 2, 0), 1).SetDelay(5);
    // No frame has run and the delay is still pending, so the end value has to be applied without
    // the tween ever having started.
    waiting.Kill(true);
    ExpectVec(t->position(), Vector3(0, 2, 0));
}

TEST_F(TweensTest, LoopsRestartOrGoBackAndForth) {
    GameObject* other = GameObject::Create("Other");
    Tween yoyo = Tweens::MoveTo(t, Vector3(1, 0, 0), 1).SetLoops(2, LoopType::Yoyo);
    Tween restart = Tweens::MoveTo(other->transform(), Vector3(1, 0, 0), 1).SetLoops(3);
    // At 1.5 s both stand at 0.5 for different reasons: the yoyo is returning from 1, the restart
    // is half way through its second pass.
    StepFrames(15);
    EXPECT_NEAR(t->position().x, 0.5f, 1e-4);  // on the way back
    EXPECT_NEAR(other->transform()->position().x, 0.5f, 1e-4);
    StepFrames(5);
    // Two yoyo passes finish back at the start, while the restarting tween still has one pass to
    // go.
    ExpectVec(t->position(), Vector3(0));
    EXPECT_FALSE(yoyo.IsActive());
    EXPECT_TRUE(restart.IsActive());
    StepFrames(10);
    ExpectVec(other->transform()->position(), Vector3(1, 0, 0));
    EXPECT_FALSE(restart.IsActive());
}

TEST_F(TweensTest, DestroyedTargetEndsItsTweensSilently) {
    int completed = 0;
    Tweens::MoveTo(t, Vector3(1, 0, 0), 1).OnComplete([&] { ++completed; });
    Sequence s = Tweens::NewSequence();
    // A tween inside a sequence loses its target too, and the sequence then ends without its own
    // completion callback.
    s.Append(Tweens::ScaleTo(t, 2, 1)).OnComplete([&] { ++completed; });
    StepFrames(3);
    Destroy(go);
    StepFrames(15);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, DelayedCallsOnScaledAndRealTime) {
    Time::SetTimeScale(0);
    int scaled = 0, real = 0;
    Tweens::DelayedCall(0.3f, [&] { ++scaled; });
    Tweens::DelayedCall(
        0.3f, [&] { ++real; }, true);
    StepFrames(3);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(scaled, 0);  // the game is paused
    Time::SetTimeScale(1);
    StepFrames(3);
    EXPECT_EQ(scaled, 1);
}

TEST_F(TweensTest, ValuesThroughGettersAndSetters) {
    Tinted sprite;
    Group group;
    Filled image;
    float volume = 0;
    Tweens::ColorTo(&sprite, Color(1, 0, 0, 0), 1);
    Tweens::FadeTo(&group, 0, 1);
    // The curve runs only from 0 to 0.5, so the fill is 0.25 at half time and finishes at 0.5, not
    // at the requested 1.
    Tweens::FillTo(&image, 1, 1).SetEase(AnimationCurve::Linear(0, 0, 1, 0.5f));
    Tweens::FloatTo([&] { return volume; }, [&](float v) { volume = v; }, 2, 1).SetRealTime();
    StepFrames(5);
    EXPECT_NEAR(sprite.c.g, 0.5f, 1e-4);
    EXPECT_NEAR(sprite.c.a, 0.5f, 1e-4);
    EXPECT_NEAR(group.a, 0.5f, 1e-4);
    EXPECT_NEAR(image.f, 0.25f, 1e-4);  // the authored curve is the ease
    EXPECT_NEAR(volume, 1, 1e-4);
    StepFrames(5);
    EXPECT_EQ(sprite.c, Color(1, 0, 0, 0));
    EXPECT_NEAR(image.f, 0.5f, 1e-6);
    EXPECT_NEAR(volume, 2, 1e-6);
}

TEST_F(TweensTest, CallbacksMayStartAndKillTweens) {
    GameObject* other = GameObject::Create("Other");
    // Declared outside the callback and captured by reference, so the test can look at the handle
    // the callback assigns.
    Tween second;
    Tweens::MoveTo(t, Vector3(1, 0, 0), 0.2f).OnComplete([&] {
        Tweens::Kill(other, false);
        second = Tweens::MoveTo(t, Vector3(2, 0, 0), 0.2f);
    });
    Tweens::MoveTo(other->transform(), Vector3(5, 0, 0), 1);
    StepFrames(2);
    // The tween started in the callback has not moved the object in the same frame; it begins from
    // 1 and takes the next two frames to reach 2.
    ExpectVec(t->position(), Vector3(1, 0, 0));
    EXPECT_FALSE(Tweens::IsTweening(other));
    StepFrames(2);
    ExpectVec(t->position(), Vector3(2, 0, 0));
    EXPECT_FALSE(second.IsActive());
}

TEST_F(TweensTest, MisuseIsLoggedAndIgnored) {
    LogCapture log;
    Tween none = Tweens::MoveTo(nullptr, Vector3(1), 1);
    EXPECT_FALSE(none.IsActive());
    none.SetEase(Ease::OutBack).SetDelay(1).Kill(true);  // a dead handle does nothing
    EXPECT_TRUE(log.Contains(LogLevel::Error, "without a transform"));

    Sequence s = Tweens::NewSequence();
    Tween move = Tweens::MoveTo(t, Vector3(1, 0, 0), 1);
    s.Append(move);
    Sequence other = Tweens::NewSequence();
    other.Append(move);  // already in a sequence
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "sits in a sequence"));
    // The refused append adds no length to the second sequence, and the tween still plays once in
    // the first.
    EXPECT_NEAR(other.Duration(), 0, 1e-6);
    StepFrames(12);
    ExpectVec(t->position(), Vector3(1, 0, 0));
}
