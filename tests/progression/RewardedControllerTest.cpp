/*
 * Exercises the rewarded-advertisement controller, the remote bonus record and the two countdown
 * panels. Remote settings take one path: Remote writes the record into the kit's file and
 * initialises the kit, then OnTovikInitialized makes a controller read it. An advertisement runs
 * through the scripted presenter over simulated frames, and its result goes to the caller's
 * callback before any subscriber hears of it. A panel starts counting at OnShowed and at the end
 * runs the callback given to Show.
 */
#include "frame/kit/KitFixture.h"
#include "frame/kit/TovikApp.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "progression/AdsBonusBehaviourController.h"
#include "progression/RewardedController.h"
#include "progression/ads/AdsFadePanelBig.h"
#include "progression/ads/AdsFadePanelSmall.h"

#include <string>
#include <vector>

using platform::AdAction;
using platform::LogCapture;
using platform::LogLevel;
using RewardType = RewardedController::RewardType;

class RewardedControllerTest : public KitFixture {
protected:
    // The kit's remote text for one field, then the kit made ready.
    void Remote(const std::string& field, const std::string& text) {
        // The record is a string inside the outer JSON, not a nested object, so a test can hand
        // over broken text while the file itself still parses. It is written before init so that
        // the kit finds it; the tests that set a second record call VxManager::ResetInstance
        // first.
        folders.data.Write("kit_remote_config.json", platform::Json{{field, text}}.dump());
        TovikApp::init();
    }
};

TEST_F(RewardedControllerTest, PlacementNamesAndOutOfRangeKinds) {
    struct Case {
        int type;
        const char* placement;
    };
    for (const Case& c : std::vector<Case>{{0, "ad_rewarded_etools"},
                                           {3, "ad_rewarded_generateResources"},
                                           {4, "ad_rewarded_multiply_reward"},
                                           {10, "ad_rewarded_upgrade_gems"},
                                           {12, "ad_rewarded_choose_skin"}}) {
        LogCapture log;
        EXPECT_EQ(RewardedController::GetRewardAdName(static_cast<RewardType>(c.type)), c.placement) << c.type;
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
    // One step outside each end of the range 0 to 12: the name comes back empty and an error gives
    // the number.
    for (int outside : {13, -1}) {
        LogCapture log;
        EXPECT_EQ(RewardedController::GetRewardAdName(static_cast<RewardType>(outside)), "");
        EXPECT_TRUE(log.Contains("Didn't find reward name for rewardType = " + std::to_string(outside)));
    }
}

TEST_F(RewardedControllerTest, OfferSwitchesComeFromTheRemoteRecord) {
    Remote("rewardedInfo", R"({"UsePig": false, "RewardsMultiply": 5})");
    RewardedController rewarded;
    rewarded.OnTovikInitialized();
    LogCapture log;
    EXPECT_FALSE(rewarded.RewardAvaileable(RewardType::PigMount));
    EXPECT_TRUE(rewarded.RewardAvaileable(RewardType::EnchantedTool));
    EXPECT_TRUE(rewarded.RewardAvaileable(RewardType::UpgradeGems));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(rewarded.RewardMultiplier(), 5);
    // An unknown kind counts as available, though it logs an error; the zero count above shows
    // that the known kinds logged none.
    EXPECT_TRUE(rewarded.RewardAvaileable(static_cast<RewardType>(13)));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(RewardedControllerTest, EmptyRemoteObjectResetsToDefaultsAndBrokenTextKeepsTheAsset) {
    // The asset differs from the built-in defaults in each field checked below, so the values tell
    // which source won.
    folders.resources.Write("Configs/RewardedConfig.json",
                            R"({"type": "RewardedConfig", "fields": {"RewardedInfo": {"RewardsMultiply": 4,
                                "UseBackpack": false, "AmountGemsForViewingAdsInBiomes": [10]}}})");
    {
        Remote("rewardedInfo", "{}");
        RewardedController rewarded;
        EXPECT_EQ(rewarded.RewardMultiplier(), 4);
        rewarded.OnTovikInitialized();
        // An empty object is a valid record, so it replaces the asset's values with the built-in
        // defaults: the multiplier goes from 4 to 3.
        EXPECT_EQ(rewarded.RewardMultiplier(), 3);
        EXPECT_TRUE(rewarded.Info().UseBackpack);
        EXPECT_EQ(rewarded.Info().AmountGemsForViewingAdsInBiomes, (std::vector<int>{150, 200, 300, 350, 400}));
        EXPECT_EQ(rewarded.Info().GemsForBiome(0), 150);
        // Five amounts cover biomes 0 to 4; a higher index takes the last one, so 7 gives 400.
        // With the asset's one-entry list further down, biome 3 gives 10 in the same way.
        EXPECT_EQ(rewarded.Info().GemsForBiome(7), 400);
    }
    VxManager::ResetInstance();
    Remote("rewardedInfo", "not json");
    RewardedController rewarded;
    LogCapture log;
    rewarded.OnTovikInitialized();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(rewarded.RewardMultiplier(), 4);
    EXPECT_FALSE(rewarded.Info().UseBackpack);
    EXPECT_EQ(rewarded.Info().GemsForBiome(3), 10);
}

TEST_F(RewardedControllerTest, ResultReachesTheCallerFirstThenOnlyAWatchedAdIsAnnouncedThenEveryCloseIs) {
    folders.data.Write("kit_settings.json", R"({"rewardedSeconds": 0.2})");
    Kit();
    TovikApp::init();
    RewardedController rewarded;
    std::vector<std::string> calls;
    auto listener = rewarded.OnRewardedShowed.Subscribe(
        [&](RewardType t) { calls.push_back("showed " + std::to_string(static_cast<int>(t))); });
    auto closed = rewarded.OnRewardedClosed.Subscribe([&] { calls.push_back("closed"); });

    presenter.action = AdAction::Claim;
    ASSERT_TRUE(rewarded.RewardReady(RewardType::MultiplyReward));
    rewarded.ShowRewarded(RewardType::MultiplyReward,
                          [&](bool earned) { calls.push_back(earned ? "earned" : "declined"); });
    EXPECT_TRUE(rewarded.IsShowing());
    Steps(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"earned", "showed 4", "closed"}));
    EXPECT_FALSE(rewarded.IsShowing());

    calls.clear();
    presenter.action = AdAction::Close;
    rewarded.ShowRewarded(RewardType::PigMount, [&](bool earned) { calls.push_back(earned ? "earned" : "declined"); });
    Steps(5);
    // OnRewardedShowed therefore stands for an earned reward, while OnRewardedClosed says nothing
    // about the result.
    EXPECT_EQ(calls, (std::vector<std::string>{"declined", "closed"}));
}

TEST_F(RewardedControllerTest, ASecondShowWhileOneIsUpIsRefusedAndTheFirstKeepsItsCallback) {
    folders.data.Write("kit_settings.json", R"({"rewardedSeconds": 0.2})");
    Kit();
    TovikApp::init();
    RewardedController rewarded;
    presenter.action = AdAction::Claim;
    std::vector<std::string> calls;
    rewarded.ShowRewarded(RewardType::BackPack, [&](bool e) { calls.push_back(e ? "first earned" : "first no"); });
    LogCapture log;
    rewarded.ShowRewarded(RewardType::Pet, [&](bool e) { calls.push_back(e ? "second earned" : "second no"); });
    // No frame has run yet: the refused call answers its callback with false before it returns, so
    // its caller is not left waiting.
    EXPECT_EQ(calls, (std::vector<std::string>{"second no"}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    Steps(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"second no", "first earned"}));
    EXPECT_EQ(presenter.opened.size(), 1u);
}

TEST_F(RewardedControllerTest, AdsBonusRemoteRecordKeepsDefaultsOfWhatItLeavesOut) {
    AdsBonusBehaviourController bonus;
    EXPECT_TRUE(bonus.RemoteData().UseInGameElements);
    EXPECT_FALSE(bonus.RemoteData().eToolsData.use);
    Remote("adsBonusData", R"({"UseInGameElements": false, "eToolsData": {"use": true}, "DelayBetweenAds": 30})");
    bonus.OnTovikInitialized();
    const AdsBonusRemoteData& data = bonus.RemoteData();
    EXPECT_FALSE(data.UseInGameElements);
    EXPECT_EQ(data.DelayBetweenAds, 30);
    EXPECT_TRUE(data.eToolsData.use);
    // The record gave eToolsData only its use member; the others are filled in from the defaults,
    // so the merge works inside nested objects too.
    EXPECT_TRUE(data.eToolsData.infinite);
    EXPECT_EQ(data.eToolsData.miningCoefficient, 3);
    EXPECT_FALSE(data.rAnimalData.use);
    EXPECT_FLOAT_EQ(data.rAnimalData.speedCoefficient, 1.3f);
    EXPECT_EQ(data.backpackData.multiplier, 2);

    VxManager::ResetInstance();
    Remote("adsBonusData", R"({"eToolsData": 5, "DelayBetweenAds": 45})");
    LogCapture log;
    bonus.OnTovikInitialized();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"eToolsData\" should be an object"));
    // The previous record had set use to true on this same controller. It is false again because a
    // readable record is applied over the defaults, not over what was read before.
    EXPECT_FALSE(bonus.RemoteData().eToolsData.use) << "a member that does not fit keeps its default";
    EXPECT_EQ(bonus.RemoteData().DelayBetweenAds, 45) << "and the rest of the record is read";

    VxManager::ResetInstance();
    // Text cut off in the middle cannot be read at all, so nothing is reset: the 45 from the
    // previous record stays, unlike the single bad member above, which fell back to its default.
    Remote("adsBonusData", R"({"DelayBetweenAds": )");
    LogCapture broken;
    bonus.OnTovikInitialized();
    EXPECT_EQ(broken.Count(LogLevel::Error), 1);
    EXPECT_EQ(bonus.RemoteData().DelayBetweenAds, 45) << "an unreadable text keeps the record";
}

TEST_F(RewardedControllerTest, AdsBonusRemoteValueOutOfRangeKeepsTheLocalOneWithAnError) {
    struct Case {
        const char* text;
        const char* field;
    };
    const Case cases[] = {
        {R"({"eToolsData": {"use": true, "duration": 0}})", "eToolsData.duration"},
        {R"({"eToolsData": {"use": true, "miningCoefficient": 0}})", "eToolsData.miningCoefficient"},
        {R"({"eToolsData": {"use": true, "miningCoefficient": 1000}})", "eToolsData.miningCoefficient"},
        {R"({"backpackData": {"use": true, "multiplier": -2}})", "backpackData.multiplier"},
        {R"({"backpackData": {"use": true, "duration": -5}})", "backpackData.duration"},
        {R"({"rAnimalData": {"use": true, "speedCoefficient": 0}})", "rAnimalData.speedCoefficient"},
        {R"({"rAnimalData": {"use": true, "speedVisual": -1}})", "rAnimalData.speedVisual"},
        {R"({"DelayBetweenAds": -1})", "DelayBetweenAds"},
    };
    for (const Case& c : cases) {
        VxManager::ResetInstance();
        Remote("adsBonusData", c.text);
        AdsBonusBehaviourController bonus;
        // A copy, not a reference, since OnTovikInitialized changes the record that this one is
        // compared with.
        const AdsBonusRemoteData local = bonus.RemoteData();
        LogCapture log;
        bonus.OnTovikInitialized();
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.field)) << c.text;
        const AdsBonusRemoteData& data = bonus.RemoteData();
        // Every number named in the cases is compared, not just the spoiled one, so a bad value
        // must not disturb its neighbours either. The use flags are left out because the records
        // themselves set them.
        EXPECT_FLOAT_EQ(data.eToolsData.duration, local.eToolsData.duration) << c.text;
        EXPECT_EQ(data.eToolsData.miningCoefficient, local.eToolsData.miningCoefficient) << c.text;
        EXPECT_EQ(data.backpackData.multiplier, local.backpackData.multiplier) << c.text;
        EXPECT_FLOAT_EQ(data.backpackData.duration, local.backpackData.duration) << c.text;
        EXPECT_FLOAT_EQ(data.rAnimalData.speedCoefficient, local.rAnimalData.speedCoefficient) << c.text;
        EXPECT_FLOAT_EQ(data.rAnimalData.speedVisual, local.rAnimalData.speedVisual) << c.text;
        EXPECT_EQ(data.DelayBetweenAds, local.DelayBetweenAds) << c.text;
    }
    // The values in range of the same record are taken.
    VxManager::ResetInstance();
    Remote("adsBonusData", R"({"backpackData": {"use": true, "multiplier": 3, "duration": 0}})");
    AdsBonusBehaviourController bonus;
    LogCapture log;
    bonus.OnTovikInitialized();
    EXPECT_EQ(bonus.RemoteData().backpackData.multiplier, 3);
    EXPECT_TRUE(bonus.RemoteData().backpackData.use);
    // Zero is out of range for a duration, so the local 180 stays while multiplier and use from
    // the same object are taken: values are accepted or refused member by member.
    EXPECT_FLOAT_EQ(bonus.RemoteData().backpackData.duration, 180);
}

// --- countdown panels

TEST_F(RewardedControllerTest, SmallPanelCountsWholeSecondsAndRequestsInTheFrameTheCountEnds) {
    // The label's text comes from this pattern, written before init; {0} takes the number of
    // seconds.
    folders.resources.Write("KitStrings.json", R"({"English": {"AD_IN_CURRENT": "Ad in {0}"}})");
    TovikApp::init();
    auto* go = platform::GameObject::Create("Small");
    auto* label = platform::GameObject::Create("Label")->AddComponent<platform::Text>();
    auto* panel = go->AddComponent<AdsFadePanelSmall>();
    panel->text = label;
    int requested = 0;
    panel->Show([&] { ++requested; }, AdsFadeRemoteInfo{}, 3);
    EXPECT_EQ(label->text(), "Ad in 3");
    Steps(3, 0.5);
    EXPECT_EQ(label->text(), "Ad in 3") << "no count before the appear animation has played";
    // Show only prepares the notice and OnShowed starts the count, so the 1.5 s stepped above cost
    // nothing.
    panel->OnShowed();
    std::vector<std::string> seen{label->text()};
    // Twelve frames of 0.25 s make exactly 3 s, as 0.25 has no rounding error in binary, so the
    // request falls in frame 12 and in no earlier one.
    for (int frame = 1; frame <= 12; ++frame) {
        engine.Step(0.25);
        if (label->text() != seen.back()) seen.push_back(label->text());
        EXPECT_EQ(requested, frame == 12 ? 1 : 0) << "frame " << frame;
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Ad in 3", "Ad in 2", "Ad in 1", "Ad in 0"}));
    Steps(4, 0.5);
    EXPECT_EQ(requested, 1);
    // The delay rests at -1 after the request, not at 0, and the further frames have not fired it
    // again.
    EXPECT_FLOAT_EQ(panel->delayToShow, -1);
}

TEST_F(RewardedControllerTest, BigPanelDrainsItsTimerAndWithoutTheTimerStillRequestsAfterTheCount) {
    auto* go = platform::GameObject::Create("Big");
    auto* image = platform::GameObject::Create("Timer")->AddComponent<platform::Image>();
    auto* block = platform::GameObject::Create("TimerBlock");
    auto* panel = go->AddComponent<AdsFadePanelBig>();
    panel->timeImage = image;
    panel->timerBlock = block;
    int requested = 0;
    panel->Show([&] { ++requested; }, AdsFadeRemoteInfo{}, 2);
    panel->OnShowed();
    engine.Step(0.25);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1) << "the fill shows the time left before the frame's step";
    engine.Step(0.25);
    // The fill lags one frame: the second frame shows 1.75 s of 2 s, which is 0.875, though only
    // 1.5 s remain after it.
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.875f);
    // The two frames above and these five make 1.75 s, one frame short of the end; the eighth
    // completes the 2 s.
    Steps(5, 0.25);
    EXPECT_EQ(requested, 0);
    engine.Step(0.25);
    EXPECT_EQ(requested, 1);
    EXPECT_TRUE(block->activeSelf());

    AdsFadeRemoteInfo noTimer;
    noTimer.showTimer = false;
    panel->Show([&] { ++requested; }, noTimer, 2);
    panel->OnShowed();
    Steps(7, 0.25);
    EXPECT_EQ(requested, 1);
    // The first notice had drained the fill, so a value of 1 also means that it was filled again
    // for this one.
    EXPECT_FLOAT_EQ(image->fillAmount(), 1) << "the hidden timer is not drained";
    engine.Step(0.25);
    EXPECT_EQ(requested, 2);
    Steps(10, 0.5);
    EXPECT_EQ(requested, 2) << "once per notice";
    EXPECT_FALSE(block->activeSelf());
}
