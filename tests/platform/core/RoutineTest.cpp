/*
 * Starts coroutines on a component, advances the engine in steps of 0.1 s and checks on which
 * frame they resume, how a nested one hands back to its parent and what ends them. StartRoutine
 * runs a routine up to its first real wait before it returns; later parts run inside Step.
 * Routines and tests share plain data by reference, such as a list of frame numbers, a log or a
 * counter, so that data has to outlive the routine.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <string>
#include <vector>

using namespace platform;

namespace {

class Host : public Component {};

// The coroutine keeps only the reference across its wait, so the caller's vector must still exist
// when a later frame resumes it.
Routine Child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await NextFrame{};
    log.push_back("child end");
}

}  // namespace

class RoutineTest : public ::testing::Test {
public:
    // Members are built in the order they are declared, so the engine is already running when the
    // next line creates the host object.
    Engine engine;
    Host* host = GameObject::Create("host")->AddComponent<Host>();

    // Frame on which the routine passed each mark.
    std::vector<long> marks;
    void Mark() { marks.push_back(Time::frameCount()); }
};

TEST_F(RoutineTest, EachWaitResumesOnItsFrame) {
    struct Case {
        const char* what;
        // The fixture comes in as a parameter because parameters are kept in the coroutine's own
        // frame, while captures would stay in the closure object.
        std::function<Routine(RoutineTest&)> make;
        float timeScale;
        std::vector<long> expected;  // frame of each mark, frames are 0.1 s long
    };
    std::vector<Case> cases = {
        {"runs at once up to its first wait, then resumes each next frame",
         [](RoutineTest& t) -> Routine {
             t.Mark();
             co_await NextFrame{};
             t.Mark();
             co_await NextFrame{};
             t.Mark();
         },
         1,
         {0, 1, 2}},
        {"Frames{3} waits three frames",
         [](RoutineTest& t) -> Routine {
             co_await Frames{3};
             t.Mark();
         },
         1,
         {3}},
        {"Seconds counts scaled time",
         [](RoutineTest& t) -> Routine {
             // At time scale 0.5 a frame of 0.1 s adds 0.05 s of scaled time, so 0.5 s takes 10
             // frames.
             co_await Seconds{0.5};
             t.Mark();
         },
         0.5f,
         {10}},
        {"RealSeconds counts unscaled time",
         [](RoutineTest& t) -> Routine {
             // The same scale has no effect here: 0.5 s of real time is 5 frames of 0.1 s.
             co_await RealSeconds{0.5};
             t.Mark();
         },
         0.5f,
         {5}},
        {"Seconds{0} still waits for the next frame",
         [](RoutineTest& t) -> Routine {
             co_await Seconds{0};
             t.Mark();
         },
         1,
         {1}},
        {"Until resumes on the frame its condition holds, at once when it already holds",
         [](RoutineTest& t) -> Routine {
             // A condition that already holds costs no frame, so the first mark is 0 and the
             // second wait counts its 4 frames from there.
             co_await Until{[] { return true; }};
             t.Mark();
             long until = Time::frameCount() + 4;
             co_await Until{[until] { return Time::frameCount() >= until; }};
             t.Mark();
         },
         1,
         {0, 4}},
        {"EndOfFrame resumes later in the same frame",
         [](RoutineTest& t) -> Routine {
             // This wait moves the routine to frame 1; the end-of-frame wait then finishes within
             // that frame, so the mark is 1 and not 2.
             co_await NextFrame{};
             co_await EndOfFrame{};
             t.Mark();
         },
         1,
         {1}},
    };
    for (auto& c : cases) {
        marks.clear();
        Time::SetTimeScale(c.timeScale);
        // The engine is shared by the cases and its frame count keeps running, so marks are made
        // relative to this start before they are compared.
        long start = Time::frameCount();
        host->StartRoutine(c.make(*this));
        // Twelve frames outlast the longest case, which needs 10, so a routine has ended before
        // the next case begins and a surplus mark would still show up.
        for (int i = 0; i < 12; ++i)
            engine.Step(0.1);
        for (auto& m : marks)
            m -= start;
        EXPECT_EQ(marks, c.expected) << c.what;
    }
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    std::vector<std::string> log;
    // This closure is a temporary that is gone by the time the routine resumes, so the log is
    // passed as an argument and not captured.
    host->StartRoutine([](std::vector<std::string>& log) -> Routine {
        log.push_back("parent");
        co_await Child(log);
        log.push_back("parent after");
    }(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent", "child start"}));
    engine.Step(0.1);
    // One step is enough for both: the child ends and the parent goes on in the same frame, with
    // no extra frame for the hand-over.
    EXPECT_EQ(log, (std::vector<std::string>{"parent", "child start", "child end", "parent after"}));
    EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(RoutineTest, StoppingEndsTheRoutine) {
    int steps = 0;
    auto loop = [](int& steps) -> Routine {
        while (true) {
            ++steps;
            co_await NextFrame{};
        }
    };
    RoutineHandle h = host->StartRoutine(loop(steps));
    engine.Step(0.1);
    // One pass ran inside StartRoutine and one in the step.
    EXPECT_EQ(steps, 2);
    host->StopRoutine(h);
    engine.Step(0.1);
    EXPECT_EQ(steps, 2);

    // Starting again raises the count to 3 at once, and it must stay there after the component is
    // disabled.
    host->StartRoutine(loop(steps));
    host->SetEnabled(false);  // disabling the component ends its routines
    engine.Step(0.1);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(Routines::Count(), 0);

    LogCapture log;
    // A disabled component refuses the routine: the returned handle tests false and an error is
    // logged.
    EXPECT_FALSE(host->StartRoutine(loop(steps)));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inactive"));
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutinesAndARoutineMayStopItself) {
    int steps = 0;
    auto loop = [](int& steps) -> Routine {
        while (true) {
            ++steps;
            co_await NextFrame{};
        }
    };
    host->StartRoutine(loop(steps));
    Destroy(host->gameObject());
    engine.Step(0.1);
    engine.Step(0.1);
    // Destroy does not cut the routine off at the call: after the pass at the start it gets one
    // more, then none in the remaining step.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(Routines::Count(), 0);

    Host* other = GameObject::Create("other")->AddComponent<Host>();
    RoutineHandle self;
    // The handle exists only once StartRoutine has returned, so it goes in by reference; the
    // routine first reads it after a wait, when the assignment is done. By value it would hold the
    // empty handle.
    self = other->StartRoutine([](RoutineHandle& self, Host* h) -> Routine {
        co_await NextFrame{};
        h->StopRoutine(self);
        co_await NextFrame{};
        ADD_FAILURE() << "resumed after stopping itself";
    }(self, other));
    engine.Step(0.1);
    engine.Step(0.1);
    EXPECT_EQ(Routines::Count(), 0);
}
