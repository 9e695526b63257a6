/*
 * Drives the vibration controller against a headless haptics backend that records requests instead
 * of vibrating. Events are played at set moments of unscaled engine time, and the recorded
 * constant requests are compared by strength and start time. Further tests check the exact request
 * sequence, the player's vibration setting and the authored configs.
 */
#include "frame/GameFixture.h"
#include "frame/PlayerData.h"
#include "frame/kit/TovikApp.h"
#include "platform/core/Time.h"
#include "platform/haptics/Haptics.h"
#include "platform/haptics/HeadlessHaptics.h"
#include "ui/haptics/SmartVibroController.h"
#include "ui/haptics/VibrationEventConfig.h"

#include <string>
#include <vector>

namespace {

using Request = platform::HeadlessHaptics::Request;

// The frequency is the same for every config, so cases tell vibrations apart by force.
void Set(VibrationEventConfig& c, float force, int priority, float time, float delay = 0) {
    c.force = force;
    c.frequency = 0.5f;
    c.time = time;
    c.Priority = priority;
    c.VibroDelay = delay;
}

class SmartVibroControllerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        TovikApp::init();
        // The game must be initialised before its player data is used for the setting below.
        Game::Init();
        Game::PlayerData()->GameSettings.isVibroEnabled.SetValue(true);
        haptics = &platform::Haptics::UseHeadless();
        // Priorities are 0 for low, 2 for high and 1 for both delayed and same, which gives the
        // cases a lower, an equal and a higher rival.
        Set(low, 0.1f, 0, 0.1f);
        Set(high, 0.2f, 2, 0.2f);
        Set(delayed, 0.3f, 1, 0.1f, 0.3f);
        Set(same, 0.4f, 1, 0.05f);
    }
    // Steps the engine in small real-time steps until `at` seconds after the start.
    void RunTo(double start, double at) {
        // The small tolerance keeps rounding in the summed steps from causing one extra step past
        // the target.
        while (platform::Time::unscaledTimeAsDouble() - start < at - 1e-6)
            engine.Step(0.01);
    }
    // Leaves out the Stop requests, which precede each vibration and would upset the counts.
    std::vector<Request> Vibrations() const {
        std::vector<Request> out;
        for (const Request& r : haptics->Requests())
            if (r.kind == Request::Kind::Constant) out.push_back(r);
        return out;
    }

    platform::HeadlessHaptics* haptics = nullptr;
    VibrationEventConfig low, high, delayed, same;
};

TEST_F(SmartVibroControllerTest, PriorityLockAndDelayDecideWhatIsFeltAndWhen) {
    struct Event {
        double at;
        VibrationEventConfig* config;
    };
    struct Felt {
        float force;
        double at;
    };
    struct Case {
        const char* what;
        std::vector<Event> events;
        std::vector<Felt> felt;
    };
    // The lock lasts for delay plus time. For delayed that is 0.3 + 0.1 = 0.4, so same is dropped
    // at 0.35 and plays at 0.45. In the takeover case low plays at 0.25 and locks until 0.35, so
    // its repeat at 0.3 is dropped.
    const std::vector<Case> cases = {
        {"equal priority inside the lock is dropped", {{0, &low}, {0.05, &low}}, {{0.1f, 0}}},
        {"equal priority once the lock passed plays", {{0, &low}, {0.15, &low}}, {{0.1f, 0}, {0.1f, 0.15}}},
        {"higher priority cuts in", {{0, &low}, {0.05, &high}}, {{0.1f, 0}, {0.2f, 0.05}}},
        {"lower priority inside the lock is dropped", {{0, &high}, {0.1, &low}}, {{0.2f, 0}}},
        {"lower priority after the lock takes it over",
         {{0, &high}, {0.25, &low}, {0.3, &low}},
         {{0.2f, 0}, {0.1f, 0.25}}},
        {"a delay waits in real time", {{0, &delayed}}, {{0.3f, 0.3}}},
        {"the lock spans the delay and the time",
         {{0, &delayed}, {0.35, &same}, {0.45, &same}},
         {{0.3f, 0.3}, {0.4f, 0.45}}},
        {"a higher event cancels a waiting one", {{0, &delayed}, {0.1, &high}}, {{0.2f, 0.1}}},
        {"no config does nothing", {{0, nullptr}}, {}},
    };
    for (const Case& c : cases) {
        // A new controller for each case, so no lock carries over from the one before.
        SmartVibroController vibro;
        haptics->Clear();
        // The engine clock runs on between cases, so times are measured from here.
        const double start = platform::Time::unscaledTimeAsDouble();
        for (const Event& e : c.events) {
            RunTo(start, e.at);
            vibro.Play(e.config);
        }
        // Runs well past the last expected start, 0.45, so that waiting vibrations play and
        // unwanted ones would show up.
        RunTo(start, 1.0);
        const std::vector<Request> felt = Vibrations();
        // Stops on a mismatch, since the loop indexes both lists by the same count.
        ASSERT_EQ(felt.size(), c.felt.size()) << c.what;
        for (size_t i = 0; i < felt.size(); ++i) {
            EXPECT_FLOAT_EQ(felt[i].amplitude, c.felt[i].force) << c.what;
            // Time moves in steps of 0.01, so a start may be one step late.
            EXPECT_NEAR(felt[i].realTime - start, c.felt[i].at, 0.011) << c.what;
        }
    }
}

TEST_F(SmartVibroControllerTest, EachVibrationStopsTheRunningOneAndPlaysTheConfigConstantHaptic) {
    Game::SmartVibroController()->Play(&high);
    const auto& r = haptics->Requests();
    // Without a delay both requests are made inside Play, so no engine step is needed.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].kind, Request::Kind::Stop);
    EXPECT_EQ(r[1].kind, Request::Kind::Constant);
    EXPECT_FLOAT_EQ(r[1].amplitude, 0.2f);
    EXPECT_FLOAT_EQ(r[1].frequency, 0.5f);
    EXPECT_FLOAT_EQ(r[1].duration, 0.2f);
}

TEST_F(SmartVibroControllerTest, SwitchedOffFeelsNothingAndLeavesNoLock) {
    Game::PlayerData()->GameSettings.isVibroEnabled.SetValue(false);
    Game::SmartVibroController()->Play(&high);
    EXPECT_TRUE(haptics->Requests().empty());
    Game::PlayerData()->GameSettings.isVibroEnabled.SetValue(true);
    // Had the dropped event locked, its priority 2 would keep out low, which has priority 0.
    low.Play();
    EXPECT_EQ(Vibrations().size(), 1u) << "the dropped event held no lock";
}

TEST_F(SmartVibroControllerTest, AuthoredEventsLoadWithTheirFields) {
    UseGameResources();
    auto* coins = platform::Resources::Load<VibrationEventConfig>("Vibrations/Coins");
    auto* mine = platform::Resources::Load<VibrationEventConfig>("Vibrations/MineHit");
    ASSERT_TRUE(coins && mine);
    EXPECT_GT(coins->Force(), 0);
    EXPECT_GT(coins->VibroDelay, 0);
    EXPECT_GT(coins->Priority, mine->Priority) << "the level reward cuts in on mining";
    EXPECT_FLOAT_EQ(mine->Time(), 0.15f);
}

}  // namespace
