/*
 * Checks that finishing a level pays its reward, moves the reward track and the level index on,
 * and lets a rewarded advertisement multiply the payment. The cases build up from the track's
 * config alone, through a panel opened by hand, to a full game run that taps through to the next
 * level. Balance, track counter and level index all end up in the Prefs store, so many checks read
 * the stored keys directly instead of asking the services. In the panel cases Start has to come
 * first, because it creates the services and the panel that the other helpers use.
 */
#include "ScriptedAdPresenter.h"
#include "frame/GameFixture.h"
#include "frame/PlayerData.h"
#include "frame/kit/TovikApp.h"
#include "frame/levels/LevelsController.h"
#include "frame/money/PlayerMoneyController.h"
#include "frame/remote/GemsMathController.h"
#include "frame/states/InGameController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/haptics/Haptics.h"
#include "platform/haptics/HeadlessHaptics.h"
#include "platform/services/KitStandIn.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "ui/BridgeGameRewardsController.h"
#include "ui/haptics/VibrationEventConfig.h"
#include "ui/panels/GameUIController.h"
#include "ui/panels/finish/MineGameFinishPanel.h"

#include <fstream>
#include <string>
#include <vector>

using namespace platform;

// --- the reward track

class RewardTrackTest : public GameFixture {};

// Ids below the size of rewards index it directly. Later ids index cycledRewards by the remainder:
// with three first rewards and two cycled ones, id 5 gives (5 - 3) % 2 = 0 and pays 100, and id 99
// gives 96 % 2 = 0 and pays 100 too.
TEST_F(RewardTrackTest, IdsPastTheFirstRewardsCycleThroughTheRepeatingTail) {
    BridgeGameRewardsConfig config;
    for (int money : {10, 20, 30})
        config.rewards.push_back({"r", money});
    for (int money : {100, 200})
        config.cycledRewards.push_back({"c", money});
    struct Case {
        int id;
        int money;
    };
    for (const Case& c :
         std::vector<Case>{{0, 10}, {1, 20}, {2, 30}, {3, 100}, {4, 200}, {5, 100}, {6, 200}, {99, 100}})
        EXPECT_EQ(config.GetRewardById(c.id).RewardCount, c.money) << "id " << c.id;

    // With the tail emptied there is nothing to take a remainder by. Id 3 is the first id past the
    // three rewards, so it must yield a zero reward and exactly one logged error.
    config.cycledRewards.clear();
    LogCapture log;
    EXPECT_EQ(config.GetRewardById(3).RewardCount, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "a track without a tail past its end";
}

// The counter is written through the class's key constant but read back through the literal key.
// Changing the constant therefore fails here, as it would orphan the progress that players have
// already stored.
TEST_F(RewardTrackTest, CounterIsReadAtStartAndStoredAtOnceOnEachStep) {
    folders.resources.Write("Configs/BridgeGameRewardsConfig.json", R"({"type": "BridgeGameRewardsConfig", "fields": {
        "rewards": [{"RewardCount": 5}], "cycledRewards": [{"RewardCount": 7, "AddAspect": true,
        "RewardedAspect": "Backpack"}]}})");
    // One first reward and one cycled reward make id 2 land on (2 - 1) % 1 = 0 in the tail, which
    // is the entry of 7 with the Backpack aspect.
    Prefs::SetInt(BridgeGameRewardsController::prefsKey, 2);
    BridgeGameRewardsController track;
    EXPECT_EQ(track.ActiveRewardId, 2);
    EXPECT_EQ(track.GetActiveReward().RewardCount, 7);
    EXPECT_EQ(track.GetActiveReward().RewardedAspect, AspectType::Backpack);
    // The save count is taken just before the step, so the check demands one write per increase:
    // neither a delayed save nor a double one passes.
    int saves = Prefs::SaveCount();
    track.IncreaseActiveRewardId();
    EXPECT_EQ(Prefs::GetInt("lstnrdwdnswddd"), 3);
    EXPECT_EQ(Prefs::SaveCount(), saves + 1);

    // The second half needs a clean start: the stored counter goes, so that 0 is the expected id,
    // and the resource cache is cleared, so that the broken file is read instead of the config
    // loaded above.
    Prefs::DeleteKey("lstnrdwdnswddd");
    Resources::ClearCache();
    folders.resources.Write("Configs/BridgeGameRewardsConfig.json", "{broken");
    LogCapture log;
    BridgeGameRewardsController fresh;
    EXPECT_EQ(fresh.ActiveRewardId, 0);
    EXPECT_GE(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(fresh.GetActiveReward().RewardCount, 0) << "an unreadable track pays nothing and play goes on";
}

// --- the level-end panel of building levels

class FinishPanelTest : public GameFixture {
protected:
    // The base set-up runs first because the authored resources are put in place on top of the
    // folders it prepares.
    void SetUp() override {
        GameFixture::SetUp();
        UseGameResources();
    }
    // The game's services, the level's interface from its template, and the first level as the current one.
    void Start(const std::string& kitSettings = R"({"rewardedSeconds": 0.2})") {
        // The kit settings and the presenter are in place before the kit starts, so each test's
        // timings and placements hold from the first advertisement on. The default makes a
        // rewarded advertisement last 0.2 s, well inside the 20 steps of 0.02 s that the tests
        // wait.
        folders.data.Write("kit_settings.json", kitSettings);
        VxManager::Instance().Kit().Ads().SetPresenter(&presenter);
        TovikApp::init();
        Game::Init();
        // The panel takes its reward and its "Level 1" caption from the current level, so the
        // level is set before the interface is created.
        Game::LevelsController()->SetCurrent(Game::LevelsController()->GetLevelAt(0));
        Instantiate(Resources::LoadTemplate("templates/ui/LevelUI"));
        // One frame lets the new interface run its start-up before the singleton and its finish
        // panel are looked up.
        engine.Step(0.02);
        ui = GameUIController::Instance();
        ASSERT_TRUE(ui);
        panel = dynamic_cast<MineGameFinishPanel*>(ui->FinishPanel());
        ASSERT_TRUE(panel);
    }
    // Sets the completion reward of Level1 through the remote math settings. It works only after
    // Start, which creates the controller, and must come before Show, which pays at once. Tests
    // that skip it get 100 for the level.
    void RewardOf(int money) {
        Game::GemsMathController()->Apply(R"({"useMathOnFinish": true, "levels": [{"name": "Level1",
            "completionReward": )" + std::to_string(money) +
                                          "}]}");
    }
    // Reads the analytics file, which holds one JSON object per line, and keeps the place and
    // amount of the soft_income events in the order they were written. A file that does not exist
    // gives an empty list, because the first read fails.
    std::vector<std::pair<std::string, int>> Income() const {
        std::vector<std::pair<std::string, int>> lines;
        std::ifstream in(folders.data.File("kit_analytics.jsonl"));
        for (std::string line; std::getline(in, line);) {
            Json j = Json::parse(line);
            if (j["event"] == "soft_income") lines.emplace_back(j["place"], j["amount"]);
        }
        return lines;
    }
    int Money() const { return Game::PlayerMoneyController()->MoneyCount(); }
    bool ProceedShown() const { return panel->proceedGroup->gameObject()->activeSelf(); }

    ScriptedAdPresenter presenter;
    GameUIController* ui = nullptr;
    MineGameFinishPanel* panel = nullptr;
};

// Show pays before any frame runs: the balance, level index and track counter are all checked
// straight after it. The advertisement then adds only the missing part of the multiple, 240 * 3 -
// 240 = 480, for a balance of 720, not 240 + 720.
TEST_F(FinishPanelTest, PaysTheLevelRewardCompletesTheLevelAndAWatchedAdPaysTheRestOfTheMultiple) {
    Start();
    // An amount other than the usual 100 shows that the remote reward is the one being paid.
    RewardOf(240);
    panel->Show();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->moneyCountText->text(), "+240");
    EXPECT_EQ(panel->adsButton->multiplyText->text(), "x3");
    EXPECT_EQ(panel->levelText->text(), "Level 1");
    EXPECT_EQ(Money(), 240);
    EXPECT_EQ(Game::PlayerData()->CurrentLevelIndex(), 1);
    EXPECT_EQ(Prefs::GetInt("lstnrdwdnswddd"), 1);
    // The next-level button stays hidden after the payment, so the player sees the multiply offer
    // first. The claim further down brings it out without the usual wait.
    EXPECT_FALSE(ProceedShown());

    presenter.action = AdAction::Claim;
    ASSERT_TRUE(panel->adsButton->isAdsReady);
    panel->MultiplyReward();
    Steps(20);
    EXPECT_EQ(panel->moneyCountText->text(), "+720");
    EXPECT_EQ(Money(), 720);
    EXPECT_TRUE(panel->adsGetted);
    EXPECT_TRUE(ProceedShown()) << "a watched advertisement shows the next-level button at once";
    EXPECT_TRUE(ui->MoneyBlock()->ignoreMoneyChange == false);

    // The second press would earn another 480 if adsGetted did not stop it. The balance, the
    // number of opened advertisements and the income lines each confirm that nothing was repeated.
    panel->MultiplyReward();
    Steps(20);
    EXPECT_EQ(Money(), 720) << "a second multiply is ignored";
    EXPECT_EQ(presenter.opened.size(), 1u);
    EXPECT_EQ(Income(), (std::vector<std::pair<std::string, int>>{{"finish", 240}, {"finish_ads", 480}}));
}

// The authored coin vibration comes with the coins, after its delay.
TEST_F(FinishPanelTest, PaidCoinsVibrateAfterTheirDelay) {
    Start();
    // Vibration is switched on explicitly, since the player's setting could otherwise keep any
    // request from being made.
    Game::PlayerData()->GameSettings.isVibroEnabled.SetValue(true);
    HeadlessHaptics& haptics = Haptics::UseHeadless();
    auto* coins = Resources::Load<VibrationEventConfig>("Vibrations/Coins");
    ASSERT_TRUE(coins && panel->moneyVibroConfig == coins);
    panel->Show();
    // Recognises the coin vibration by its kind and by the exact amplitude of the config. Other
    // requests, such as a different pulse played by the panel, do not count.
    auto felt = [&] {
        for (const auto& r : haptics.Requests())
            if (r.kind == HeadlessHaptics::Request::Kind::Constant && r.amplitude == coins->Force()) return true;
        return false;
    };
    ASSERT_TRUE(StepUntil([&] { return ui->MoneyBlock()->flyingMoneyController.ActiveCount() > 0; }, 200));
    // The moment the coins appear is the zero point for the delay. It is read in unscaled time so
    // that it can be compared with the real time recorded in the request.
    const double spawned = Time::unscaledTimeAsDouble();
    EXPECT_FALSE(felt()) << "the coins come first";
    ASSERT_TRUE(StepUntil(felt, 50));
    // Both moments are only seen at frame ends, so the tolerance is one 0.02 s frame plus a little
    // rounding. The last request is the coin one because stepping stops in the frame where it is
    // first found.
    EXPECT_NEAR(haptics.Requests().back().realTime - spawned, coins->VibroDelay, 0.021);
}

// Closing the advertisement early must leave the panel as it was before the press. The flag that
// makes the money counter skip a change has to be down again too, or the next payment from
// elsewhere would be missing from the display.
TEST_F(FinishPanelTest, DeclinedAdPaysNothingAndLeavesTheCounterListening) {
    Start();
    panel->Show();
    int paid = Money();
    EXPECT_EQ(paid, 100);
    presenter.action = AdAction::Close;
    panel->MultiplyReward();
    Steps(20);
    EXPECT_EQ(Money(), paid);
    EXPECT_FALSE(panel->adsGetted);
    EXPECT_EQ(panel->moneyCountText->text(), "+100");
    EXPECT_FALSE(ui->MoneyBlock()->ignoreMoneyChange) << "the next unrelated change still reaches the counter";

    // A refusal does not use up the offer. The second attempt pays the remaining two parts of x3,
    // so the balance goes from 100 to 300.
    presenter.action = AdAction::Claim;
    panel->MultiplyReward();
    Steps(20);
    EXPECT_EQ(Money(), 300) << "the player may try again";
}

// The placement is switched off in the kit settings, so the button shows its waiting block and a
// press can only play the hint.
TEST_F(FinishPanelTest, UnavailableAdPlaysTheHintEachPressAndChangesNothing) {
    Start(R"({"adPlacements": {"ad_rewarded_multiply_reward": "never"}})");
    GameObject* hint = GameObject::Create("AdsNotReady");
    ui->adsNotReadyAnimator = hint->AddComponent<Animator>();
    panel->Show();
    EXPECT_FALSE(panel->adsButton->isAdsReady);
    EXPECT_FALSE(panel->adsButton->claimBlock->activeSelf());
    EXPECT_TRUE(panel->adsButton->waitForAdsBlock->activeSelf());
    for (int press = 0; press < 2; ++press) {
        // The hint is hidden before each press. Otherwise the second press would pass merely
        // because the first one had left the object active.
        hint->SetActive(false);
        panel->MultiplyReward();
        EXPECT_TRUE(hint->activeSelf()) << "press " << press;
    }
    Steps(20);
    EXPECT_EQ(Money(), 100);
    EXPECT_TRUE(presenter.opened.empty());
}

// The slow time scale separates the two clocks: 95 steps are 1.9 s of real time but only 0.475 s
// of game time. The button appears between 1.9 s and 2.1 s, which a wait on game time would miss
// by far.
TEST_F(FinishPanelTest, NextLevelButtonWaitsItsDelayInRealTimeThenFadesIn) {
    Start();
    Time::SetTimeScale(0.25f);
    panel->Show();
    CanvasGroup* proceed = panel->proceedGroup.Get();
    EXPECT_FLOAT_EQ(proceed->alpha(), 0);
    Steps(95);  // 1.9 s of real time
    EXPECT_FALSE(ProceedShown());
    Steps(10);
    EXPECT_TRUE(ProceedShown());
    // Normal speed is restored before the fade is measured. The button is still partly transparent
    // after 10 more steps and fully opaque after 30, or 0.6 s.
    Time::SetTimeScale(1);
    Steps(10);
    EXPECT_LT(proceed->alpha(), 1);
    Steps(20);
    EXPECT_FLOAT_EQ(proceed->alpha(), 1);
}

TEST_F(FinishPanelTest, BridgeRewardFromTheTrackAndAnEmptyEntryPaysThePreviousAmount) {
    Start();
    // The config is reached as const through the controller. The cast lets the test replace its
    // rewards in place, so that the controller's own lookup sees the new track.
    auto* track = const_cast<BridgeGameRewardsConfig*>(Game::BridgeGameRewardsController()->rewardsConfig);
    track->rewards = {{"empty", 0}, {"race", 300}};
    GameObject* go = GameObject::Create("BridgePanel");
    auto* bridge = go->AddComponent<BaseRewardedFinishPanel>();
    bridge->moneyCountText = GameObject::Create("Amount")->AddComponent<Text>();
    bridge->moneyCountText->SetText("+150");
    // Sets the position in memory only. The stored key is first written when SetReward advances
    // the counter.
    Game::BridgeGameRewardsController()->ActiveRewardId = 0;

    // The first entry is worth 0, so the panel pays the 150 it already shows and keeps its text.
    // The track still advances, which is why the next call reaches the entry of 300 and the stored
    // counter ends at 2.
    bridge->SetReward();
    EXPECT_EQ(Money(), 150) << "a fresh panel's amount";
    EXPECT_EQ(bridge->moneyCountText->text(), "+150");
    bridge->SetReward();
    EXPECT_EQ(Money(), 450);
    EXPECT_EQ(bridge->moneyCountText->text(), "+300");
    EXPECT_EQ(Prefs::GetInt("lstnrdwdnswddd"), 2);
    EXPECT_EQ(Income(), (std::vector<std::pair<std::string, int>>{{"finish", 150}, {"finish", 300}}));
}

// --- a finished level, end to end

class LevelEndTest : public GameFixture {
protected:
    // The screen size source is global to the interface system, so it is removed here to keep the
    // portrait size from reaching the tests that follow.
    void TearDown() override {
        UiSystem::Get().SetScreenSizeSource(nullptr);
        GameFixture::TearDown();
    }
    // Gives the interface a fixed portrait screen before the game starts, so the layout and the
    // tap positions are the same on each machine. The leading :: is needed because this method
    // hides the free function of the same name.
    void StartGame() {
        UseGameResources();
        UiSystem::Get().SetScreenSizeSource([] { return Vector2(1080, 1920); });
        ::StartGame(engine);
    }
    static InGameController* Level() { return Scene::FindObjectOfType<InGameController>(); }
    static bool InGame() { return Level() && Level()->GameState() == GameState::InGame; }
    // Queues a press and a release at the centre of the target's screen rectangle. Nothing happens
    // until the engine steps, and the rectangle must already be laid out.
    static void Tap(RectTransform* target) {
        Vector2 at = target->ScreenRect().center();
        UiSystem::Get().QueuePointer(0, PointerPhase::Down, at);
        UiSystem::Get().QueuePointer(0, PointerPhase::Up, at);
    }
};

// Plays the whole path from a running level to the next one, with the button pressed through the
// pointer queue instead of a direct call. A button that is covered, inactive or not wired up would
// leave the scene at Level1.
TEST_F(LevelEndTest, FinishedLevelShowsThePanelAndItsNextButtonLoadsTheNextLevelThatARestartKeeps) {
    StartGame();
    ASSERT_TRUE(StepUntil(InGame));
    ASSERT_EQ(engine.Scenes().ActiveSceneName(), "Level1");
    // The panel is still closed, so the search has to include inactive objects.
    auto* panel = Scene::FindObjectOfType<MineGameFinishPanel>(true);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "closed while the level is played";

    Level()->SetInGameState(GameState::Finished);
    // The panel may not open within 1.8 s of the finish, but must be open at most 50 steps, or 1
    // s, later.
    Steps(90);
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "the finish camera has its moment first";
    ASSERT_TRUE(StepUntil([&] { return panel->gameObject()->activeInHierarchy(); }, 50));
    EXPECT_EQ(Game::PlayerMoneyController()->MoneyCount(), 100);
    EXPECT_EQ(Prefs::GetInt("PP_CLDNX"), 1);
    // The tap waits until the button has faded in completely, as the group is hidden while its
    // delay runs.
    ASSERT_TRUE(StepUntil([&] { return panel->proceedGroup->alpha() >= 1; }, 200));

    GameObject* next = nullptr;
    for (Transform* t : panel->gameObject()->GetComponentsInChildren<Transform>(true))
        if (t->gameObject()->Name() == "NextButton") next = t->gameObject();
    ASSERT_TRUE(next);
    Tap(next->GetComponent<RectTransform>());
    ASSERT_TRUE(StepUntil([&] { return engine.Scenes().ActiveSceneName() == "Level2" && InGame(); }, 2000));
    EXPECT_EQ(Game::LevelsController()->Current()->Name(), "Level2");

    // A restart reads both values back from the store's file.
    std::string store = Prefs::FilePath();
    // The services are dropped and the store is opened again from its path, so the values below
    // come from the file and not from memory. The path is copied first for that purpose.
    Game::Clear();
    Prefs::Open(store);
    EXPECT_EQ(Prefs::GetInt("PP_CLDNX"), 1);
    EXPECT_EQ(Prefs::GetInt("Fpsfmnk"), 100);
    EXPECT_EQ(Prefs::GetInt("lstnrdwdnswddd"), 1);
}

// Collects the store file as it stands after each writing frame of the level end, then opens every
// copy as if the game had been killed there. In each of them the money, the reward track and the
// level index must all be old or all be new: a reward without the next level could be earned
// twice, and the next level without its reward would lose it.
TEST_F(LevelEndTest, AKillAtAnyWriteOfTheLevelEndFindsTheRewardPaidExactlyWithTheNextLevel) {
    StartGame();
    ASSERT_TRUE(StepUntil(InGame));
    auto* panel = Scene::FindObjectOfType<MineGameFinishPanel>(true);
    ASSERT_TRUE(panel);
    std::string store = Prefs::FilePath();
    // The file after each frame is what a kill at that point leaves; a frame with one write has no state between.
    auto stored = [&] {
        std::ifstream in(store, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // The file as it was before the finish is the first state, and the only one certain to hold
    // the old values.
    std::vector<std::string> states{stored()};
    // Stays at -1 if the panel never opens, so it cannot be taken for a real count of writes.
    int panelFrameWrites = -1;
    Level()->SetInGameState(GameState::Finished);
    for (int frame = 0; frame < 400 && !panel->gameObject()->activeInHierarchy(); ++frame) {
        int before = Prefs::SaveCount();
        Steps(1);
        if (Prefs::SaveCount() != before) states.push_back(stored());
        if (panel->gameObject()->activeInHierarchy()) panelFrameWrites = Prefs::SaveCount() - before;
    }
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    EXPECT_EQ(panelFrameWrites, 1) << "reward, reward track and level index reach the file in one write";
    for (const std::string& state : states) {
        testing_support::TempDir copy;
        copy.Write("prefs.json", state);
        Prefs::Open(copy.File("prefs.json"));
        bool next = Prefs::GetInt("PP_CLDNX") == 1;
        EXPECT_EQ(Prefs::GetInt("Fpsfmnk"), next ? 100 : 0) << state;
        EXPECT_EQ(Prefs::GetInt("lstnrdwdnswddd"), next ? 1 : 0) << state;
    }
    // The store still open here is the last copied state. Without this check the loop would also
    // pass if no state had reached the next level, since three zeros agree with each other.
    EXPECT_EQ(Prefs::GetInt("PP_CLDNX"), 1) << "the last state has the next level";
    // The game's own store is opened again before the tear-down, because the copies lived in
    // temporary folders that end with each pass of the loop.
    Prefs::Open(store);
}
