/*
 * Runs the race's level-end panel against a small scene written as JSON: what it pays, which place
 * line it shows, and whether coins fly to the money counter. SetUp writes the scene, the coin and
 * a reward track into the resources folder, starts the game and looks up the two components under
 * test. Finish then opens the panel and pays, in that order. Money and the position on the track
 * carry over from one Finish to the next inside a test, so the expected amounts build on each
 * other.
 */
#include "bridgerace/panels/BridgeRaceFinishPanel.h"
#include "frame/GameFixture.h"
#include "frame/money/PlayerMoneyController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiSystem.h"
#include "ui/BridgeGameRewardsController.h"
#include "ui/panels/money/MoneyInfoBlock.h"

using namespace platform;

namespace {

// The race's level-end panel and a money counter, authored as a bridge-race scene would have them.
constexpr const char* RACE_UI = R"({"object": {"id": 1, "name": "RaceUI",
  "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
  "children": [
    {"id": 2, "name": "Money",
     "components": [{"type": "RectTransform"}, {"type": "CanvasGroup", "id": 21},
       {"type": "MoneyInfoBlock", "id": 22, "fields": {"selfCanvas": {"ref": 21}, "counterText": {"ref": 41},
         "flyingMoneyController": {"flyingMoneyPrefab": "Coin", "targetTransform": {"ref": 3}, "spawnParent": {"ref": 1}}}}],
     "children": [
       {"id": 3, "name": "Icon", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [300, 600]}}]},
       {"id": 4, "name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text", "id": 41}]}]},
    {"id": 5, "name": "FinishPanel", "active": false,
     "components": [{"type": "RectTransform"},
       {"type": "BridgeRaceFinishPanel", "fields": {"moneyCountText": {"ref": 61}, "proceedGroup": {"ref": 71},
         "moneyInfoBlock": {"ref": 22}, "moneySpawnPoint": {"ref": 6},
         "placeTexts": ["FIRST", "SECOND"], "placeText": {"ref": 81}}}],
     "children": [
       {"id": 6, "name": "Amount", "components": [{"type": "RectTransform"}, {"type": "Text", "id": 61, "fields": {"text": "+150"}}]},
       {"id": 8, "name": "Place", "components": [{"type": "RectTransform"}, {"type": "Text", "id": 81}]},
       {"id": 7, "name": "Proceed", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup", "id": 71}]}]}
  ]}})";

class BridgeRaceFinishPanelTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A fixed screen size keeps the layout independent of the machine; TearDown takes it back,
        // because the UI system is reached through a static accessor and is not owned by this
        // fixture.
        UiSystem::Get().SetScreenSizeSource([] { return Vector2(720, 1280); });
        // The templates and the reward track are written before the game starts and the scene is
        // instantiated, so both can find them.
        folders.resources.Write("Coin.json", R"({"object": {"id": 1, "name": "Coin",
            "components": [{"type": "RectTransform"}, {"type": "Image"}]}})");
        folders.resources.Write("RaceUI.json", RACE_UI);
        folders.resources.Write("Configs/BridgeGameRewardsConfig.json", R"({"type": "BridgeGameRewardsConfig",
            "fields": {"rewards": [{"RewardCount": 0}, {"RewardCount": 300}], "cycledRewards": [{"RewardCount": 50}]}})");
        Game::Init();
        Instantiate(Resources::LoadTemplate("RaceUI"));
        // The panel is authored inactive, so the search has to be told to include inactive
        // objects; the money block is active and needs no flag.
        panel = Scene::FindObjectOfType<BridgeRaceFinishPanel>(true);
        block = Scene::FindObjectOfType<MoneyInfoBlock>();
    }
    void TearDown() override {
        UiSystem::Get().SetScreenSizeSource(nullptr);
        GameFixture::TearDown();
    }
    int Money() const { return Game::PlayerMoneyController()->MoneyCount(); }
    // What the race's finish does: open the panel, then pay from the track.
    void Finish() {
        panel->Show();
        panel->SetReward();
    }

    BridgeRaceFinishPanel* panel = nullptr;
    MoneyInfoBlock* block = nullptr;
};

TEST_F(BridgeRaceFinishPanelTest, PaysFromTheTrackAndAnEmptyEntryPaysItsDefault) {
    ASSERT_TRUE(panel && block);
    // The scene does not set this field, so 150 is the panel's default. The track is 0, then 300,
    // then 50 repeating, which makes the running totals 150, 450 and 500.
    EXPECT_EQ(panel->moneyCountOnVictory, 150);
    Finish();
    EXPECT_EQ(Money(), 150) << "entry 0 pays nothing: the panel's own amount";
    EXPECT_EQ(panel->moneyCountText->text(), "+150");
    EXPECT_EQ(Prefs::GetInt("lstnrdwdnswddd"), 1);
    Finish();
    EXPECT_EQ(Money(), 450);
    EXPECT_EQ(panel->moneyCountText->text(), "+300");
    Finish();
    EXPECT_EQ(Money(), 500) << "then the repeating tail";
    EXPECT_EQ(panel->moneyCountText->text(), "+50");
}

// The player's place picks its line; a player left off the pedestals (or a place without a line) shows none.
TEST_F(BridgeRaceFinishPanelTest, NamesThePlayersPlaceWhenItHasALine) {
    struct Case {
        int place;
        const char* shown;  // none: the line is hidden
    };
    // The order matters: the hidden case -1 comes before 0, which proves that a hidden line is
    // switched on again. With two lines authored, 2 is the first index past the end.
    for (const Case& c : {Case{1, "SECOND"}, Case{-1, nullptr}, Case{0, "FIRST"}, Case{2, nullptr}}) {
        SCOPED_TRACE(c.place);
        panel->ShowPlace(c.place);
        EXPECT_EQ(panel->placeText->gameObject()->activeSelf(), c.shown != nullptr);
        if (c.shown) {
            EXPECT_EQ(panel->placeText->text(), c.shown);
        }
    }
}

TEST_F(BridgeRaceFinishPanelTest, CoinsFlyAfterASecondUnlessTheNextButtonCameFirst) {
    struct Case {
        float delayToShowProceed;
        bool coinsFly;
    };
    for (const Case& c : {Case{2, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(c.delayToShowProceed);
        // Closes the panel left open by the previous case, so that Finish opens it afresh with the
        // new delay.
        panel->gameObject()->SetActive(false);
        panel->delayToShowProceed = c.delayToShowProceed;
        // Read anew in each case, since the payment of the case before is still in the balance.
        int before = Money();
        Finish();
        Steps(45);  // 0.9 s
        EXPECT_EQ(block->flyingMoneyController.ActiveCount(), 0);
        // This brings the time to 1.1 s, just past the second after which coins fly. With a delay
        // of 2 s the button is not there yet and they fly; with 0.5 s it has been showing since
        // before that moment and they do not.
        Steps(10);
        EXPECT_EQ(block->flyingMoneyController.ActiveCount() > 0, c.coinsFly);
        EXPECT_GT(Money(), before) << "paid either way";
        // 155 steps in all, about 3.1 s, are past both delays, so the button must be visible in
        // either case.
        Steps(100);
        EXPECT_TRUE(panel->proceedGroup->gameObject()->activeSelf());
        // Lets the coins land, so that the next case starts with none in the air. The limit of 500
        // steps, 10 s, keeps a coin that never lands from hanging the test.
        for (int i = 0; i < 500 && block->flyingMoneyController.ActiveCount() > 0; ++i)
            engine.Step(0.02);
    }
}

}  // namespace
