/*
 * Drives KitAds with time passed in by hand, so no test waits on a clock. Show opens a placeholder
 * through the presenter, and Tick reads the presenter's scripted action and runs the callback once
 * the action is allowed. A refused show is answered from a later Tick as well, not from inside
 * Show. The presenter's action field stands for the player's button and stays pressed until a test
 * changes it.
 */
#include "ScriptedAdPresenter.h"
#include "platform/core/Log.h"
#include "platform/services/KitAds.h"

#include <gtest/gtest.h>

using platform::AdAction;
using platform::AdAvailability;
using platform::AdKind;
using platform::KitAds;
using platform::KitSettings;

namespace {

KitSettings Settings() {
    KitSettings s;
    // The two countdowns differ, so a close at 3 or at 5 shows which kind's setting was used.
    s.interstitialSeconds = 3;
    s.rewardedSeconds = 5;
    s.adPlacements["never"] = {AdAvailability::Mode::Never, 0};
    // Available again 10 seconds after its last close. A placement that is not in the map, such as
    // "a", is available by default.
    s.adPlacements["paced"] = {AdAvailability::Mode::AfterClose, 10};
    return s;
}

struct Outcome {
    int calls = 0;
    bool earned = false;
    // -1 means no callback yet, since 0 is a real closing time in these tests.
    double closedAt = -1;
};

struct AdCase {
    const char* name;
    AdKind kind;
    const char* placement;
    AdAction early;  // what the player presses before the countdown ends
    AdAction late;   // and after it
    bool shown;
    bool earned;
    double closedAt;  // -1: never closed
};

}  // namespace

TEST(KitAds, EveryOutcomeCallsBackExactlyOnce) {
    const AdCase cases[] = {
        {"interstitial closes only after its countdown", AdKind::Interstitial, "a", AdAction::Close, AdAction::Close,
         true, false, 3},
        {"interstitial cannot be claimed", AdKind::Interstitial, "a", AdAction::Claim, AdAction::Claim, true, false,
         -1},
        {"rewarded closed early is not earned", AdKind::Rewarded, "a", AdAction::Close, AdAction::Close, true, false,
         0},
        {"rewarded claimed after the countdown is earned", AdKind::Rewarded, "a", AdAction::Claim, AdAction::Claim,
         true, true, 5},
        {"rewarded closed after the countdown is not earned", AdKind::Rewarded, "a", AdAction::None, AdAction::Close,
         true, false, 5},
        {"unavailable rewarded answers not earned", AdKind::Rewarded, "never", AdAction::Claim, AdAction::Claim, false,
         false, 0},
        {"unavailable interstitial still calls back", AdKind::Interstitial, "never", AdAction::Close, AdAction::Close,
         false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KitAds ads(Settings());
        ScriptedAdPresenter presenter;
        ads.SetPresenter(&presenter);
        Outcome out;
        // The callback captures this by reference, so closedAt records the time of the tick that
        // ran it.
        double now = 0;
        bool shown = ads.Show(
            c.kind, c.placement,
            [&](bool earned) {
                ++out.calls;
                out.earned = earned;
                out.closedAt = now;
            },
            now);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(out.calls, 0) << "never called back inside Show";
        // Runs on to 20, long after the longest countdown, so that a second callback would be
        // counted. Steps of 0.5 are exact in a double, so closing times can be compared without
        // rounding trouble.
        for (; now <= 20; now += 0.5) {
            // For a rewarded show, 4.5 still gives the early action and 5 the late one. An
            // interstitial held on Close from the start is thus ignored until 3.
            presenter.action = now < (c.kind == AdKind::Rewarded ? 5 : 3) ? c.early : c.late;
            ads.Tick(now);
        }
        // Claim does nothing for an interstitial, so that show is still open at the end and the
        // closing checks do not apply.
        if (c.closedAt < 0) {
            EXPECT_EQ(out.calls, 0);
            EXPECT_TRUE(ads.IsShowing());
            continue;
        }
        EXPECT_EQ(out.calls, 1);
        EXPECT_EQ(out.earned, c.earned);
        EXPECT_DOUBLE_EQ(out.closedAt, c.closedAt);
        // An unavailable show gets its callback without a placeholder being opened, so the
        // presenter has nothing to close.
        EXPECT_EQ(presenter.closes, c.shown ? 1 : 0);
        EXPECT_FALSE(ads.IsShowing());
    }
}

TEST(KitAds, PlaceholderSaysItIsTheStandInAndNamesThePlacement) {
    KitAds ads(Settings());
    ScriptedAdPresenter presenter;
    ads.SetPresenter(&presenter);
    ads.Show(AdKind::Rewarded, "ad_rewarded_pig", nullptr, 0);
    ASSERT_EQ(presenter.opened.size(), 1u);
    EXPECT_NE(presenter.opened[0].label.find("local stand-in"), std::string::npos);
    EXPECT_NE(presenter.opened[0].label.find("ad_rewarded_pig"), std::string::npos);
    // At 2 of 5 seconds, 3 are left. A rewarded placeholder may be closed this early, at the cost
    // of the reward, but not claimed.
    auto view = ads.CurrentView(2);
    ASSERT_TRUE(view);
    EXPECT_DOUBLE_EQ(view->secondsLeft, 3);
    EXPECT_TRUE(view->canClose);
    EXPECT_FALSE(view->canClaim);
}

TEST(KitAds, AvailabilityFollowsTheSettingAndPendingShows) {
    KitAds ads(Settings());
    ScriptedAdPresenter presenter;
    ads.SetPresenter(&presenter);
    EXPECT_TRUE(ads.IsAvailable("any", 0));
    EXPECT_FALSE(ads.IsAvailable("never", 0));
    EXPECT_TRUE(ads.IsAvailable("paced", 0)) << "never closed yet";

    ASSERT_TRUE(ads.Show(AdKind::Rewarded, "paced", nullptr, 0));
    EXPECT_FALSE(ads.IsAvailable("paced", 1)) << "a show is pending";
    EXPECT_FALSE(ads.IsAvailable("any", 1)) << "one placeholder at a time";
    int refused = 0;
    // Adds 1 for not earned and 100 for earned, so a total of 1 proves both a single call and the
    // right answer.
    EXPECT_FALSE(ads.Show(
        AdKind::Rewarded, "paced", [&](bool earned) { refused += earned ? 100 : 1; }, 1));

    presenter.action = AdAction::Close;
    ads.Tick(2);  // closes "paced" at 2 and answers the refused show
    EXPECT_EQ(refused, 1);
    EXPECT_TRUE(ads.IsAvailable("any", 2));
    // Closed at 2 with a pause of 10, so it is back at 12 exactly and still away at 11.9.
    EXPECT_FALSE(ads.IsAvailable("paced", 11.9));
    EXPECT_TRUE(ads.IsAvailable("paced", 12));
}

TEST(KitAds, CloseCallbackMayShowTheNextAdvertisement) {
    KitAds ads(Settings());
    ScriptedAdPresenter presenter;
    ads.SetPresenter(&presenter);
    presenter.action = AdAction::Close;
    int first = 0, second = 0;
    ads.Show(
        AdKind::Rewarded, "a",
        [&](bool) {
            ++first;
            // Runs inside Tick. The show succeeds only if the first placeholder was released
            // before its callback was called.
            EXPECT_TRUE(ads.Show(
                AdKind::Rewarded, "b", [&](bool) { ++second; }, 1));
        },
        0);
    ads.Tick(1);
    ads.Tick(2);
    // One tick more than the two shows need, to reveal a repeated callback.
    ads.Tick(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(KitAds, ThrowingCallbackIsLoggedAndTheKitGoesOn) {
    platform::LogCapture log;
    KitAds ads(Settings());
    ScriptedAdPresenter presenter;
    ads.SetPresenter(&presenter);
    presenter.action = AdAction::Close;
    ads.Show(
        AdKind::Rewarded, "a", [](bool) { throw std::runtime_error("boom"); }, 0);
    // The exception must not leave Tick, and the placement has to be free afterwards.
    ads.Tick(1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "boom"));
    EXPECT_TRUE(ads.IsAvailable("a", 1));
}

TEST(KitAds, HeadlessPlaceholderFollowsTheSetting) {
    for (const char* mode : {"claim", "close"}) {
        SCOPED_TRACE(mode);
        KitSettings s = Settings();
        s.headlessAds = mode;
        // No presenter is set here, so headlessAds decides the answer: "claim" waits for the
        // five-second countdown, while "close" ends the show on the first tick, at 0.
        KitAds ads(s);
        int calls = 0;
        bool earned = false;
        double closedAt = -1;
        double now = 0;
        ads.Show(
            AdKind::Rewarded, "a",
            [&](bool e) {
                ++calls;
                earned = e;
                closedAt = now;
            },
            0);
        for (; now <= 10; now += 1)
            ads.Tick(now);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(earned, std::string(mode) == "claim");
        EXPECT_DOUBLE_EQ(closedAt, std::string(mode) == "claim" ? 5 : 0);
    }
}
