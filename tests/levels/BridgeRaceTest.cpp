#include "BridgeRaceRoad.h"
#include "bridgerace/BridgeDebugHelper.h"
#include "bridgerace/course/GateController.h"
#include "bridgerace/course/GateExit.h"
#include "bridgerace/panels/BridgeRaceFinishPanel.h"
#include "bridgerace/panels/BridgeRaceRestartPanel.h"
#include "frame/GameConfig.h"
#include "frame/money/PlayerMoneyController.h"
#include "platform/anim/Animator.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/physics/CharacterController.h"
#include "player/units/PlayerMovement.h"
#include "progression/boosts/BaseAspect.h"
#include "progression/boosts/CharacterBridgeGameAspectsController.h"
#include "ui/BridgeGameRewardsController.h"

#include <fstream>
#include <set>
#include <sstream>

namespace {

using platform::LogLevel;

class BridgeRaceTest : public BridgeRaceRoad {
protected:
    void TearDown() override {
        if (Game::GameConfig()) Game::GameConfig()->UseDebugPanel = false;
        BridgeRaceRoad::TearDown();
    }
    // What the level-end panel will pay: the track's active entry, or its own 150 when the entry pays nothing.
    static int TrackReward() {
        BridgeGameRewardsInfo reward = Game::BridgeGameRewardsController()->GetActiveReward();
        return reward.RewardCount > 0 ? reward.RewardCount : 150;
    }
    void PressC() {
        platform::InputEvent down{platform::InputEvent::Type::KeyDown};
        down.key = platform::KeyCode::C;
        platform::Input::Queue(down);
        engine.Step(DT);
        platform::InputEvent up{platform::InputEvent::Type::KeyUp};
        up.key = platform::KeyCode::C;
        platform::Input::Queue(up);
        engine.Step(DT);
    }
};

// A backpack boost saved in a building level waits out the race: the racer's boost controller is the race's own,
// which announces it but neither runs it (the carry limit stays) nor counts it down, and the store keeps its time.
TEST_F(BridgeRaceTest, ASavedBoostWaitsOutTheRace) {
    platform::Prefs::SetInt(CharacterAspectsController::aspectsCountKey, 1);
    platform::Prefs::SetInt(CharacterAspectsController::GetAspectIndexKey(0), static_cast<int>(AspectType::Backpack));
    platform::Prefs::SetFloat(CharacterAspectsController::GetAspectDurationKey(0), 30);
    ASSERT_TRUE(StartRaceAt(RACE_INDEX));
    auto* aspects = Player()->GetComponent<CharacterAspectsController>();
    ASSERT_TRUE(dynamic_cast<CharacterBridgeGameAspectsController*>(aspects));
    EXPECT_EQ(Player()->gameObject()->GetComponents<CharacterAspectsController>().size(), 1u);
    Touch();
    for (int i = 0; i < static_cast<int>(5 / DT); ++i)
        ASSERT_TRUE(RaceStep());
    BaseAspect* boost = aspects->GetAspectOfType(AspectType::Backpack);
    ASSERT_TRUE(boost);
    EXPECT_FLOAT_EQ(boost->CurrentDuration, 30);
    EXPECT_EQ(Backpack()->MaxThingsCount(), Backpack()->DefaultThingsCount()) << "the boost does not run";
    EXPECT_FLOAT_EQ(platform::Prefs::GetFloat(CharacterAspectsController::GetAspectDurationKey(0), 0), 30);
}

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
    const int paid = TrackReward();

    ASSERT_TRUE(RaceToTheEnd(240)) << "at " << PlayerPosition().x << ", " << PlayerPosition().z;
    ASSERT_NO_FATAL_FAILURE(StandsFirstAndGoesOnTo(RACE_INDEX, money, paid, "Level3"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The preferences file on disk at every frame of the finish: a kill at any of them finds the reward paid with the
// next level, or neither.
TEST_F(BridgeRaceTest, TheRewardAndTheNextLevelReachTheDiskInOneWrite) {
    ASSERT_TRUE(StartRaceAt(RACE_INDEX));
    Touch();
    const int money = Game::PlayerMoneyController()->MoneyCount();
    const int paid = TrackReward();
    int completedFrames = 0, tornFrames = 0;
    auto watch = [&] {
        std::ifstream in(platform::DataFolder::File("prefs.json"));
        std::stringstream text;
        text << in.rdbuf();
        auto stored = platform::ParseJson(text.str());
        if (!stored || !stored->contains("int")) return;
        const platform::Json& ints = (*stored)["int"];
        if (ints.value("PP_CLDNX", 0) != RACE_INDEX + 1) return;
        ++completedFrames;
        if (ints.value("Fpsfmnk", 0) < money + paid) ++tornFrames;
    };
    ASSERT_TRUE(RaceToTheEnd(240, watch));
    ASSERT_TRUE(StepUntil(
        [&] {
            watch();
            return completedFrames > 0;
        },
        500));
    EXPECT_EQ(tornFrames, 0) << "frames with the next level stored and the reward not";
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

// The player falls and a bot then finishes first: the bot stands first and the player second, the restart panel
// gives way to the level-end panel, which names the player's place and still pays the track's reward; the
// racers on their pedestals move no more (nothing is logged about it while the panel is open).
TEST_F(BridgeRaceTest, ABotWinsAfterThePlayerFellAndThePanelNamesThePlayersPlace) {
    platform::LogCapture log;
    ASSERT_TRUE(StartRaceAt(RACE_INDEX));
    Touch();
    const int money = Game::PlayerMoneyController()->MoneyCount();
    const int paid = TrackReward();
    BridgeGameBotAIController* bot = FallOffAndLetABotWin();
    ASSERT_NE(bot, nullptr);
    ASSERT_TRUE(StepUntil([] { return Race()->GameState() == GameState::Finished; }, 100));
    BridgeRaceFinishZone* finish = Finish();
    EXPECT_FALSE(finish->IsPlayerWin());
    EXPECT_EQ(finish->VictoriousController(), bot->GetComponent<platform::CharacterController>());

    auto* panel = dynamic_cast<BridgeRaceFinishPanel*>(RaceUI()->finishPanel.Get());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(StepUntil([&] { return panel->gameObject()->activeInHierarchy(); }, 500));
    EXPECT_LT(glm::distance(bot->transform()->position(), finish->victoryPedestals[0]->position()), 0.01f);
    EXPECT_LT(glm::distance(PlayerPosition(), finish->victoryPedestals[1]->position()), 0.01f);
    EXPECT_FALSE(RaceUI()->RestartPanel()->gameObject()->activeSelf()) << "one window at a time";
    ASSERT_TRUE(panel->placeText);
    EXPECT_TRUE(panel->placeText->gameObject()->activeSelf());
    EXPECT_EQ(panel->placeText->text(), "2ND PLACE");
    EXPECT_EQ(panel->moneyCountText->text(), "+" + std::to_string(paid));
    EXPECT_EQ(platform::Prefs::GetInt("PP_CLDNX"), RACE_INDEX + 1) << "completed whatever the place";
    ASSERT_TRUE(StepUntil([&] { return Game::PlayerMoneyController()->MoneyCount() >= money + paid; }, 500));
    Steps(60, DT);
    EXPECT_EQ(Game::PlayerMoneyController()->MoneyCount(), money + paid) << "paid once";
    EXPECT_FALSE(log.Contains("CharacterController.Move called on inactive controller"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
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

// The Highland course: three floors, a third exit bridge in the middle one, gates on the later floors and four
// bots. The player wins it, every exit door it walked up to opened for it and stays shut for it afterwards, and
// the biome's last building level follows.
TEST_F(BridgeRaceTest, TheHighlandCourseIsWonAndLeadsToTheLastHighlandLevel) {
    platform::LogCapture log;
    ASSERT_TRUE(StartRaceAt(HIGHLAND_RACE_INDEX));
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "BridgeRace2");
    EXPECT_EQ(Bots().size(), 4u);
    EXPECT_EQ(platform::Scene::FindObjectsOfType<GroundItemZone>().size(), 3u);
    EXPECT_EQ(platform::Scene::FindObjectsOfType<GateController>().size(), 4u);
    std::vector<GateExit*> doors = platform::Scene::FindObjectsOfType<GateExit>();
    ASSERT_EQ(doors.size(), platform::Scene::FindObjectsOfType<BridgeController>().size());
    Touch();
    // The bots a little slower than the player: the race is close and turns on the smallest difference in how the
    // racers meet and stun each other; this test follows a won race.
    for (auto* bot : Bots())
        bot->GetComponent<PlayerMovement>()->SetSpeedMultiplier(0.9f);
    const int money = Game::PlayerMoneyController()->MoneyCount();
    BridgeGameRewardsInfo reward = Game::BridgeGameRewardsController()->GetActiveReward();
    const int paid = reward.RewardCount > 0 ? reward.RewardCount : 250;

    std::set<GateExit*> openedForPlayer;
    const auto watch = [&] {
        for (GateExit* door : doors)
            if (door->IsOpenFor(Backpack()) && door->GetComponent<platform::Animator>()->GetBool("Open"))
                openedForPlayer.insert(door);
    };
    ASSERT_TRUE(RaceToTheEnd(400, watch)) << "at " << PlayerPosition().x << ", " << PlayerPosition().z;
    EXPECT_FALSE(openedForPlayer.empty()) << "a door opened as the player walked up";
    int crossed = 0;
    for (GateExit* door : doors) {
        if (!door->Bridge()->IsClosedFor(Backpack())) continue;
        ++crossed;
        EXPECT_TRUE(door->IsBanned(Backpack()));
        door->Exit(Backpack());
        door->Enter(Backpack());
        EXPECT_FALSE(door->IsOpenFor(Backpack())) << "shut for a racer past it";
    }
    // the three bridges into each later floor: the one built and the others, closed as the player came in (the
    // finish is reached still on the last bridge)
    EXPECT_EQ(crossed, 6);
    ASSERT_NO_FATAL_FAILURE(StandsFirstAndGoesOnTo(HIGHLAND_RACE_INDEX, money, paid, "Highland4"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// With the developer aids allowed (as in a developer build), C points the race camera at the next racer and round to
// the player again; without them the key does nothing.
TEST_F(BridgeRaceTest, TheDebugKeySwitchesTheCameraBetweenRacersOnlyInDeveloperBuilds) {
    ASSERT_TRUE(StartRaceAt(RACE_INDEX));
    auto* helper = platform::Scene::FindObjectOfType<BridgeDebugHelper>();
    ASSERT_NE(helper, nullptr);
    ASSERT_EQ(helper->players.size(), 3u);
    platform::Transform* framed = helper->cam->follow.Get();
    PressC();
    EXPECT_EQ(helper->Current(), 0);
    EXPECT_EQ(helper->cam->follow.Get(), framed);

    Game::GameConfig()->UseDebugPanel = true;
    for (size_t i = 1; i <= helper->players.size(); ++i) {
        PressC();
        platform::Transform* racer = helper->players[i % helper->players.size()]->transform();
        EXPECT_EQ(helper->cam->follow.Get(), racer) << i;
        EXPECT_EQ(helper->cam->lookAt.Get(), racer) << i;
    }
    EXPECT_EQ(helper->players[0]->transform(), Player()->transform());
}

}  // namespace
