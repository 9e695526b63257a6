#include "BridgeRaceRoad.h"
#include "bridgerace/BridgeRaceFinishPanel.h"
#include "bridgerace/BridgeRaceRestartPanel.h"
#include "frame/PlayerMoneyController.h"
#include "platform/core/Log.h"
#include "platform/physics/CharacterController.h"
#include "ui/BridgeGameRewardsController.h"

namespace {

using platform::LogLevel;

class BridgeRaceTest : public BridgeRaceRoad {};

// Play waits for the first touch: the hint shows, nobody moves; the touch starts the race and the hint goes.
TEST_F(BridgeRaceTest, StartsAtTheFirstTouch) {
    ASSERT_TRUE(StartRaceAt(RACE_INDEX));
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "BridgeRace1");
    ASSERT_NE(RaceUI(), nullptr);
    ASSERT_TRUE(RaceUI()->tapToStartPanel);
    EXPECT_TRUE(RaceUI()->tapToStartPanel->activeSelf());
    EXPECT_FALSE(RaceUI()->finishPanel->gameObject()->activeSelf());
    EXPECT_FALSE(RaceUI()->RestartPanel()->gameObject()->activeSelf());
    ASSERT_EQ(Bots().size(), 2u);
    std::vector<platform::Vector3> before;
    for (auto* bot : Bots())
        before.push_back(bot->transform()->position());
    Steps(50, DT);
    EXPECT_EQ(Race()->GameState(), GameState::PrepareGame);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_LT(glm::distance(Bots()[i]->transform()->position(), before[i]), 0.05f) << "bots wait for play";

    Touch();
    EXPECT_EQ(Race()->GameState(), GameState::InGame);
    EXPECT_FALSE(RaceUI()->tapToStartPanel->activeSelf());
    Steps(100, DT);
    float moved = 0;
    for (size_t i = 0; i < before.size(); ++i)
        moved = std::max(moved, glm::distance(Bots()[i]->transform()->position(), before[i]));
    EXPECT_GT(moved, 1) << "the bots race once play starts";
}

// From the level list: the player gathers, builds both bridges, reaches the finish; the racers stand on the
// pedestals, the panel pays the track's reward and the next building level follows.
TEST_F(BridgeRaceTest, IsRacedToTheFinishAndLeadsToTheNextLevel) {
    platform::LogCapture log;
    ASSERT_TRUE(StartRaceAt(RACE_INDEX));
    Touch();
    const int money = Game::PlayerMoneyController()->MoneyCount();
    BridgeGameRewardsInfo reward = Game::BridgeGameRewardsController()->GetActiveReward();
    const int paid = reward.RewardCount > 0 ? reward.RewardCount : 150;

    ASSERT_TRUE(RaceToTheEnd(240)) << "at " << PlayerPosition().x << ", " << PlayerPosition().z;
    BridgeRaceFinishZone* finish = Finish();
    auto* panel = dynamic_cast<BridgeRaceFinishPanel*>(RaceUI()->finishPanel.Get());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(StepUntil([&] { return panel->gameObject()->activeInHierarchy(); }, 500));
    EXPECT_TRUE(finish->IsPlayerWin()) << "the player builds whole bridges at a go";
    const platform::Vector3 first = finish->victoryPedestals[0]->position();
    EXPECT_LT(glm::distance(PlayerPosition(), first), 0.01f);
    for (auto* bot : Bots()) {
        EXPECT_FALSE(bot->GetComponent<platform::CharacterController>()->enabled()) << "on a pedestal";
        EXPECT_EQ(bot->GetComponent<BackPackController>()->Count(), 0);
    }
    EXPECT_EQ(Backpack()->Count(), 0);
    EXPECT_EQ(platform::Prefs::GetInt("PP_CLDNX"), RACE_INDEX + 1) << "the level counts as completed";
    ASSERT_TRUE(StepUntil([&] { return Game::PlayerMoneyController()->MoneyCount() >= money + paid; }, 500));
    EXPECT_EQ(Game::PlayerMoneyController()->MoneyCount(), money + paid);

    ASSERT_TRUE(StepUntil([&] { return panel->proceedGroup->alpha() >= 1; }, 500));
    Tap(panel, "NextButton");
    ASSERT_TRUE(StepUntil([&] { return engine.Scenes().ActiveSceneName() == "Level3" && InGame(); }, 2000));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The player walks off the floor: the restart panel comes while the race goes on, and its button starts the
// race again from the beginning.
TEST_F(BridgeRaceTest, FallingOffOffersARestart) {
    ASSERT_TRUE(StartRaceAt(RACE_INDEX));
    Touch();
    const platform::Vector3 start = PlayerPosition();
    BridgeRaceRestartPanel* restart = RaceUI()->RestartPanel();
    ASSERT_TRUE(StepUntil(
        [&] {
            pilot.Steer(PlayerPosition(), {-20, 0, start.z}, 0.1f);
            return restart->gameObject()->activeInHierarchy();
        },
        600));
    pilot.Release();
    EXPECT_LT(PlayerPosition().y, -5);
    EXPECT_EQ(Race()->GameState(), GameState::InGame) << "the bots race on";
    ASSERT_TRUE(StepUntil([&] { return restart->selfCanvas->alpha() >= 1; }, 200));

    Tap(restart, "RestartButton");
    ASSERT_TRUE(StepUntil([] { return Loading(); }, 200));
    ASSERT_TRUE(WaitForStart());
    EXPECT_LT(glm::distance(PlayerPosition(), start), 0.1f);
    EXPECT_FALSE(RaceUI()->RestartPanel()->gameObject()->activeSelf());
}

// A bot that drops off the course is out: its carried things shrink away, its floor slots go over to the player's
// kind and the remark shows.
TEST_F(BridgeRaceTest, ABotThatFallsIsOutAndItsFloorThingsBecomeThePlayers) {
    ASSERT_TRUE(StartRaceAt(RACE_INDEX));
    Touch();
    BridgeGameBotAIController* bot = Bots().front();
    const ThingConfig* botKind = bot->GetComponent<BackPackController>()->EstimatedThings().front();
    GroundItemZone* floor = PlayerZone();
    const int botSlots = floor->CountOf(botKind), playerSlots = floor->CountOf(OwnKind());
    ASSERT_GT(botSlots, 0);
    ASSERT_TRUE(StepUntil([&] { return bot->GetComponent<BackPackController>()->Count() > 0; }, 500));
    std::vector<ThingPtr> carried = bot->GetComponent<BackPackController>()->MyThings();
    bot->transform()->SetPosition({-12, -7.5f, 0});
    ASSERT_TRUE(StepUntil([&] { return !bot->gameObject()->activeSelf(); }, 100));
    EXPECT_EQ(floor->CountOf(botKind), 0);
    EXPECT_EQ(floor->CountOf(OwnKind()), playerSlots + botSlots);
    EXPECT_EQ(Filled(floor, OwnKind()) + Backpack()->Count(), playerSlots + botSlots);
    for (const ThingPtr& thing : carried)
        EXPECT_TRUE(thing->IsDestroyed());
    EXPECT_TRUE(RaceUI()->BridgeDeathCommentPanel()->gameObject()->activeSelf());
    EXPECT_EQ(Race()->GameState(), GameState::InGame);
}

// A bot alone on the course runs its states to the end: it gathers, builds both bridges and finishes first.
TEST_F(BridgeRaceTest, ABotFinishesTheCourseAlone) {
    ASSERT_TRUE(StartRaceAt(RACE_INDEX));
    std::vector<BridgeGameBotAIController*> bots = Bots();
    ASSERT_EQ(bots.size(), 2u);
    bots[1]->gameObject()->SetActive(false);
    Player()->gameObject()->SetActive(false);
    Touch();
    ASSERT_TRUE(StepUntil([] { return Race()->GameState() == GameState::Finished; }, 6000))
        << "bot at " << bots[0]->transform()->position().x << ", " << bots[0]->transform()->position().z;
    EXPECT_EQ(Finish()->VictoriousController(), bots[0]->GetComponent<platform::CharacterController>());
    EXPECT_FALSE(Finish()->IsPlayerWin());
    EXPECT_EQ(bots[0]->GetComponent<BridgeCharacterZoneIdentificator>()->ActiveZoneId(), 1);
}

}  // namespace
