/*
 * Starts the game with a scripted advertisement presenter and checks when a full-screen
 * advertisement may open, what it reports on closing and how long the fade overlay stays up. Each
 * test calls Start, then advances simulated frames and looks at the controller's answers and at
 * what the presenter opened and closed. Two clocks are in play: frame time drives the pacing,
 * while the replaceable wall clock measures how long an advertisement was up.
 */
#include "ScriptedAdPresenter.h"
#include "frame/GameFixture.h"
#include "frame/kit/TovikApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/services/KitStandIn.h"
#include "progression/InterstitialsController.h"
#include "ui/FadeUI.h"

#include <chrono>
#include <string>
#include <vector>

using platform::AdAction;
using Type = InterstitialType;

namespace {

class InterstitialsControllerTest : public GameFixture {
protected:
    void TearDown() override {
        // The clock test installs a lambda that refers to its own local variable, so the clock has
        // to be put back here; this also runs when an ASSERT has left the test early.
        platform::Time::SetWallClock(nullptr);
        GameFixture::TearDown();
    }
    // The game started with these authored pacing fields over the record's defaults; the kit's placeholder can
    // be closed at once.
    InterstitialsController* Start(const std::string& fields) {
        // Both files are written before the two init calls, so that the start finds them. The
        // fields are spliced between the braces of InterstitialsInfo: pass bare JSON members,
        // without outer braces or a trailing comma.
        folders.resources.Write(
            "Configs/InterstitialsConfig.json",
            R"({"type": "InterstitialsConfig", "fields": {"InterstitialsInfo": {)" + fields + "}}}");
        folders.data.Write("kit_settings.json", R"({"interstitialSeconds": 0})");
        VxManager::Instance().Kit().Ads().SetPresenter(&presenter);
        TovikApp::init();
        Game::Init();
        Steps(1);
        return Game::InterstitialsController();
    }
    // The count is the total for the whole test, not since the last call, so a test that closes
    // several advertisements passes 1, 2, 3 and so on.
    bool Closed(int count) {
        return StepUntil([&] { return presenter.closes == count; });
    }

    static constexpr const char* ALL_ON = R"("showOnMine": true, "showOnPutResources": true,
        "showOnLevelCompleted": true, "showOnPutResourcesOnMain": true)";
    static constexpr Type ALL[] = {Type::Mining,         Type::PutResources,
                                   Type::LevelCompleted, Type::PutResourcesOnMainBuilding,
                                   Type::Narrative,      Type::PVEReward};
    ScriptedAdPresenter presenter;
};

TEST_F(InterstitialsControllerTest, FirstAfterNinetySecondsThenSixtyAfterEachDecisionAndClose) {
    InterstitialsController* ads = Start(ALL_ON);
    ASSERT_NE(ads, nullptr);
    Steps(880, 0.1);  // 88 s
    for (Type type : ALL)
        EXPECT_FALSE(ads->AbleShow(type)) << static_cast<int>(type);
    // 880 and 21 steps of 0.1 s make 90.1 s, just over the first delay of 90 s; the extra step
    // keeps the check off the exact boundary.
    Steps(21, 0.1);
    for (Type type : ALL)
        EXPECT_TRUE(ads->AbleShow(type)) << static_cast<int>(type);

    presenter.action = AdAction::Close;
    ads->ShowInterstitial(Type::Narrative);
    ASSERT_EQ(presenter.opened.size(), 1u);
    EXPECT_FLOAT_EQ(ads->NextAllowShowInterstitialTime(), platform::Time::time() + 60);
    ASSERT_TRUE(Closed(1));
    // The deadline is set twice: on opening, and again on closing from the time then reached, so
    // the time the advertisement was up does not eat into the 60 s pause.
    EXPECT_FLOAT_EQ(ads->NextAllowShowInterstitialTime(), platform::Time::time() + 60);

    Steps(300, 0.1);  // a moment 30 s later is refused and moves nothing
    ads->ShowInterstitial(Type::PVEReward);
    EXPECT_EQ(presenter.opened.size(), 1u);
    // 300 and 290 steps bring the time since the close to 59 s, and the next 11 to 60.1 s. Had the
    // refused call at 30 s moved the deadline, the last check would still be refused.
    Steps(290, 0.1);
    EXPECT_FALSE(ads->AbleShow(Type::PVEReward));
    Steps(11, 0.1);
    EXPECT_TRUE(ads->AbleShow(Type::PVEReward));

    // A watched rewarded advertisement pushes the next interstitial back as well.
    ads->UpdateNextInterstitialTime();
    EXPECT_FALSE(ads->AbleShow(Type::PVEReward));
}

TEST_F(InterstitialsControllerTest, SwitchesAndTheNarrativeLockDecideWhichMomentsPass) {
    // Zero delays take the pacing out of the answer, leaving only the switches and the lock.
    InterstitialsController* ads = Start(R"("firstInterstitialAppear": 0, "nextInterstitialAppear": 0)");
    ASSERT_NE(ads, nullptr);
    struct Case {
        Type type;
        bool needsSwitch;
        const char* placement;
    };
    const std::vector<Case> cases{{Type::Mining, true, "ad_interstitial_mining"},
                                  {Type::PutResources, true, "ad_interstitial_put_resources"},
                                  {Type::LevelCompleted, true, "ad_interstitial_level_completed"},
                                  {Type::PutResourcesOnMainBuilding, true, "ad_interstitial_resources_on_main"},
                                  {Type::Narrative, false, "ad_interstitial_narrative"},
                                  {Type::PVEReward, false, "ad_interstitial_pve_reward"}};
    for (bool switchesOn : {false, true}) {
        ads->info.showOnMine = ads->info.showOnPutResources = switchesOn;
        ads->info.showOnLevelCompleted = ads->info.showOnPutResourcesOnMain = switchesOn;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.placement);
            EXPECT_EQ(InterstitialsController::GetPlaceName(c.type), c.placement);
            ads->SetNarrativeDisableValue(false);
            EXPECT_EQ(ads->AbleShow(c.type), switchesOn || !c.needsSwitch);
            ads->SetNarrativeDisableValue(true);
            EXPECT_EQ(ads->AbleShow(c.type), c.type == Type::Narrative);
        }
    }
    EXPECT_EQ(InterstitialsController::GetPlaceName(static_cast<Type>(6)), "ad_interstitial");
    EXPECT_EQ(ads->CountFreeBackpackSlotsToShow(), 10);
    EXPECT_EQ(ads->CountPutResourcesToShow(), 10);
}

TEST_F(InterstitialsControllerTest, EachCloseIsCountedUnderInttntsfkAndReportsItsLengthCappedAtOneHundred) {
    auto now = std::chrono::system_clock::from_time_t(1767009600);  // 12:00:00
    // Captured by reference, so adding to now below moves the clock that the game reads.
    platform::Time::SetWallClock([&] { return now; });
    // Stored before the start, so that the controller goes on from 7; the four closes below bring
    // both its count and the stored value to 11.
    platform::Prefs::SetInt("Inttntsfk", 7);
    InterstitialsController* ads = Start(R"("firstInterstitialAppear": 0, "nextInterstitialAppear": 0)");
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->CountOfShowsInterstitials(), 7);
    std::vector<int> lengths;
    platform::Subscription heard = ads->OnInterstitialTimePassed.Subscribe([&](int n) { lengths.push_back(n); });
    presenter.action = AdAction::Close;
    // Lengths are reported in whole seconds with a top of 100: 130 s gives 100, 42.9 s is cut to
    // 42, and exactly 100 s stays as it is.
    const std::vector<std::chrono::milliseconds> took{
        std::chrono::milliseconds(130000), std::chrono::milliseconds(42900), std::chrono::milliseconds(100000),
        std::chrono::milliseconds(-5000)};
    for (size_t i = 0; i < took.size(); ++i) {
        ads->ShowInterstitial(Type::Narrative);
        now += took[i];
        ASSERT_TRUE(Closed(static_cast<int>(i) + 1));
    }
    // A clock set back gives a negative length, passed on as it is.
    EXPECT_EQ(lengths, (std::vector<int>{100, 42, 100, -5}));
    EXPECT_EQ(ads->CountOfShowsInterstitials(), 11);
    EXPECT_EQ(platform::Prefs::GetInt("Inttntsfk"), 11);
}

TEST_F(InterstitialsControllerTest, MomentsWithANoticeWaitForTheOverlayWhichGoesWhenTheAdvertisementCloses) {
    InterstitialsController* ads = Start(std::string(ALL_ON) + R"(, "firstInterstitialAppear": 0,
        "nextInterstitialAppear": 0)");
    FadeUI* fade = Game::FadeUI();
    ASSERT_TRUE(ads && fade);
    int closes = 0;
    for (Type type : ALL) {
        const bool notice = type != Type::Narrative && type != Type::LevelCompleted;
        SCOPED_TRACE(static_cast<int>(type));
        const size_t before = presenter.opened.size();
        // None leaves the advertisement open, so the overlay can be examined while it is up; the
        // switch to Close further down ends it.
        presenter.action = AdAction::None;
        ads->ShowInterstitial(type);
        EXPECT_EQ(fade->gameObject()->activeSelf(), notice);
        // With a notice, the call only raises the overlay and the presenter is reached in a later
        // frame; without one, the advertisement opens within the call.
        EXPECT_EQ(presenter.opened.size(), notice ? before : before + 1);
        ASSERT_TRUE(StepUntil([&] { return presenter.opened.size() == before + 1; }));
        EXPECT_EQ(presenter.opened.back().placement, InterstitialsController::GetPlaceName(type));
        EXPECT_EQ(fade->gameObject()->activeSelf(), notice);  // the overlay stays up until the close
        presenter.action = AdAction::Close;
        ASSERT_TRUE(Closed(++closes));
        EXPECT_FALSE(fade->gameObject()->activeSelf());
    }
}

}  // namespace
