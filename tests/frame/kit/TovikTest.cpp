/*
 * Drives the static Tovik calls and checks what reaches the single VxManager behind them, the
 * analytics file and the callbacks. Settings and remote config are written as files before the
 * manager is made, because it starts from what it finds there. Tests that show ads call Kit()
 * first, so the scripted presenter answers in place of a player. Stepping the engine then moves
 * the start-up delay and the ads forward.
 */
#include "frame/kit/KitFixture.h"
#include "frame/kit/Tovik.h"
#include "frame/kit/TovikApp.h"

using platform::AdAction;
using platform::LogLevel;

// Adds nothing to the fixture; it gives these tests their own suite name.
class TovikTest : public KitFixture {};

TEST_F(TovikTest, GameConfigIsTheDefaultsUntilTheKitIsReady) {
    folders.data.Write("kit_settings.json", R"({"initDelaySeconds": 0.5})");
    // The values cover each conversion: numbers, a bool read as 1, an object passed on as text,
    // and two that do not fit. "yes" is no number and 1e12 exceeds a 32-bit integer, so both
    // fields stay 0 and account for the two errors counted below.
    folders.data.Write("kit_remote_config.json", R"({
        "useCloudSave": 0, "saveVersion": 7, "vibroDefaultValue": true,
        "gemsData": {"useMathOnFinish": true, "levels": []},
        "questsBuildingsLockMode": "ByStage",
        "levels": "[\"a\"]",
        "skipAllCollectQuests": "yes",
        "disableDynamicQuality": 1e12
    })");
    TovikApp::init();
    ASSERT_FALSE(Tovik::isInitialized());
    // Before the kit is ready the file has no effect: useCloudSave is still 1 although the file
    // says 0.
    const TovikGameConfig& before = Tovik::gameConfig();
    EXPECT_EQ(before.useCloudSave, 1);
    EXPECT_EQ(before.saveVersion, 0);
    EXPECT_EQ(before.gemsData, "");
    EXPECT_EQ(before.questsBuildingsLockMode, "");

    platform::LogCapture log;
    // Six steps of 0.1 s make 0.6 s, just past the delay of 0.5 s.
    Steps(6);
    ASSERT_TRUE(Tovik::isInitialized());
    const TovikGameConfig& after = Tovik::gameConfig();
    EXPECT_EQ(after.useCloudSave, 0);
    EXPECT_EQ(after.saveVersion, 7);
    EXPECT_EQ(after.vibroDefaultValue, 1);
    // Compared as parsed JSON, since spacing and key order of the text may differ.
    EXPECT_EQ(platform::Json::parse(after.gemsData),
              platform::Json::parse(R"({"useMathOnFinish": true, "levels": []})"))
        << "nested JSON reaches the service as text";
    EXPECT_EQ(after.levels, "[\"a\"]");
    EXPECT_EQ(after.questsBuildingsLockMode, "ByStage");
    EXPECT_EQ(after.skipAllCollectQuests, 0);
    EXPECT_EQ(after.disableDynamicQuality, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(VxManager::Instance().GameConfig().saveVersion, 7);
}

TEST_F(TovikTest, AnalyticsForwarding) {
    Kit();
    Tovik::trackSoftIncome(5, 10);
    Tovik::trackSoftIncome(5, 10, "map");
    Tovik::trackSoftOutcome(3, 9, "upgrade");
    Tovik::trackLevelStarted("quest", 4);
    Tovik::trackLevelCompleted("quest", 4, 12);
    Tovik::trackEvent("qvs_auth_platform", "ok");
    Tovik::trackEvent("stage_started", 1, 2, "x");
    Tovik::trackTutorialStep("main", "010_loading_finished");
    Tovik::trackRewardedOffer("ad_rewarded_pig", "");
    Tovik::trackApplicationLoaded();
    // One line per call in the order of the calls, so each index below matches the position of its
    // call above.
    auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0]["event"], "soft_income");
    EXPECT_EQ(lines[0]["place"], "");
    EXPECT_EQ(lines[0]["extra"], "");
    EXPECT_EQ(lines[1]["place"], "map");
    EXPECT_EQ(lines[1]["amount"], 5);
    EXPECT_EQ(lines[1]["total"], 10);
    EXPECT_EQ(lines[2]["event"], "soft_outcome");
    // The 4 passed to trackLevelStarted lands in neither score nor number; both are written as 0
    // when not given. In the completed event the third argument, 12, becomes the score.
    EXPECT_EQ(lines[3]["score"], 0);
    EXPECT_EQ(lines[3]["number"], 0);
    EXPECT_EQ(lines[4]["score"], 12);
    EXPECT_EQ(lines[4]["extra2"], "");
    EXPECT_EQ(lines[5]["param"], "ok");
    EXPECT_EQ(lines[5]["param2"], "");
    // Numbers passed to trackEvent stay numbers in the file and are not turned into text.
    EXPECT_EQ(lines[6]["param2"], 2);
    EXPECT_EQ(lines[7]["step"], "010_loading_finished");
    EXPECT_EQ(lines[8]["place"], "ad_rewarded_pig");
    EXPECT_EQ(lines[9]["event"], "application_loaded");
}

TEST_F(TovikTest, RewardedCallbackRunsOnceInTheFrameLoopAndTimeRunsOn) {
    // Called before init so that the presenter is already in place on the manager that init goes
    // on to use.
    Kit();
    TovikApp::init();
    presenter.action = AdAction::Claim;
    int calls = 0;
    bool earned = false;
    Tovik::showRewarded(TovikApp::AD_REWARDED_PIGMOUNT, [&](bool e) {
        ++calls;
        earned = e;
    });
    // The placement is unavailable while its ad is up and becomes available again once the ad has
    // ended.
    EXPECT_FALSE(Tovik::isRewardedAvailable(TovikApp::AD_REWARDED_PIGMOUNT));
    float before = platform::Time::time();
    // 49 steps are 4.9 s and the ad still runs; five more reach 5.4 s, by which time it has ended
    // and paid out. The difference in game time is the same 5.4 s, so the ad does not pause the
    // clock.
    Steps(49);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(platform::Time::deltaTime(), 0.1f) << "game time does not jump while the ad is up";
    Steps(5);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(earned);
    EXPECT_NEAR(platform::Time::time() - before, 5.4, 1e-3);
    EXPECT_TRUE(Tovik::isRewardedAvailable(TovikApp::AD_REWARDED_PIGMOUNT));
}

TEST_F(TovikTest, InterstitialAndRefusedShowsCallBackOnce) {
    folders.data.Write("kit_settings.json", R"({"adPlacements": {"ad_interstitial_mining": "never"}})");
    Kit();
    presenter.action = AdAction::Close;
    int mining = 0, narrative = 0;
    EXPECT_FALSE(Tovik::isInterstitialAvailable(TovikApp::AD_INTERSTITIAL_MINING, 0));
    // A refused show returns false but still owes its callback, so a caller waiting on it can go
    // on.
    EXPECT_FALSE(Tovik::showInterstitial(
        TovikApp::AD_INTERSTITIAL_MINING, [&] { ++mining; }, 0));
    EXPECT_TRUE(Tovik::isInterstitialAvailable(TovikApp::AD_INTERSTITIAL_NARRATIVE, 0));
    EXPECT_TRUE(Tovik::showInterstitial(
        TovikApp::AD_INTERSTITIAL_NARRATIVE, [&] { ++narrative; }, 0));
    // Neither callback runs inside the show call. The refused one follows in the next frame and
    // the shown one after its ad closes; the later steps confirm that neither comes twice.
    EXPECT_EQ(mining + narrative, 0);
    Steps(1);
    EXPECT_EQ(mining, 1);
    Steps(40);
    EXPECT_EQ(mining, 1);
    EXPECT_EQ(narrative, 1);
}

TEST_F(TovikTest, LocalisedStringsAndLocalAnswers) {
    folders.resources.Write("KitStrings.json", R"({"English": {"LEVEL_WITH_CURRENT": "Level {0} of {1}"}})");
    folders.data.Write("kit_settings.json",
                       R"({"privacyPolicyLink": "https://example.org/p", "gdprApplicable": true})");
    TovikApp::init();
    EXPECT_EQ(Tovik::getLocalizedString("LEVEL_WITH_CURRENT", "3", "9"), "Level 3 of 9");
    // A placeholder without an argument is left as it is, and an unknown key comes back as its own
    // text.
    EXPECT_EQ(VxManager::Instance().GetLocalizedString("LEVEL_WITH_CURRENT", "3"), "Level 3 of {1}");
    EXPECT_EQ(Tovik::getLocalizedString("NOT_THERE"), "NOT_THERE");
    EXPECT_EQ(Tovik::GetPrivacyPolicyLink(), "https://example.org/p");
    EXPECT_EQ(Tovik::isGdprApplicable(), std::optional<bool>(true));
    EXPECT_TRUE(Tovik::showRateAppPopup());
    Tovik::revokeGdprConsent();
    EXPECT_TRUE(VxManager::Instance().Kit().ConsentRevoked());
    Tovik::showBanner();
    EXPECT_TRUE(VxManager::Instance().BannerShown());
}

TEST_F(TovikTest, ApplicationKeyComesFromTheSettingsAndIsNeverLogged) {
    folders.data.Write("kit_settings.json",
                       R"({"androidAppKey": "qwhzkrt", "androidAppSecret": "Z9x8C7v6B5n4M3a2S1d0F9g8H7j6K5l4"})");
    // Capturing starts before init, so messages from the start-up are searched as well.
    platform::LogCapture log;
    TovikApp::init();
    Steps(2);
    EXPECT_EQ(VxManager::Instance().Config().appKey, "qwhzkrt");
    EXPECT_EQ(VxManager::Instance().Config().overrideAnalyticSegment, -1);
    EXPECT_EQ(VxManager::Instance().Config().overrideSystemLanguage, "English");
    EXPECT_EQ(TovikApp::AndroidAppSecret(), "Z9b3B2t4C9o6R7c0H4y9P8v9L0w4R9s4");
    // The secret is looked for by its first eight characters, so a shortened print of it would
    // fail the test too.
    for (const auto& e : log.Entries()) {
        EXPECT_EQ(e.message.find("qwhzkrt"), std::string::npos) << e.message;
        EXPECT_EQ(e.message.find("Z9x8C7v6"), std::string::npos) << e.message;
    }
    EXPECT_EQ(&VxManager::Instance(), &VxManager::Instance());
}
