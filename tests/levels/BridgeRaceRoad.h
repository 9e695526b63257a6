#pragma once
#include "LevelRoad.h"
#include "bridgerace/InGameControllerBridge.h"
#include "bridgerace/bots/BridgeGameBotAIController.h"
#include "bridgerace/characters/BridgeCharacterZoneIdentificator.h"
#include "bridgerace/course/BridgeController.h"
#include "bridgerace/course/BridgeRaceFinishZone.h"
#include "bridgerace/items/GroundItemZone.h"
#include "bridgerace/panels/BridgeRaceFinishPanel.h"
#include "bridgerace/panels/BridgeRaceUIController.h"
#include "frame/Game.h"
#include "frame/levels/LoadingController.h"
#include "frame/money/PlayerMoneyController.h"
#include "platform/physics/CharacterController.h"
#include "player/units/PlayerMovement.h"

#include <functional>
#include <limits>
#include <string>

// The race level started from the level list, and a player who races it: gathers things of its kind on its
// floor, walks onto the exit bridge that has most of its steps, builds it to the far end and goes on to the next
// floor, and runs to the finish past the last bridge.
class BridgeRaceRoad : public LevelRoad {
protected:
    static constexpr int RACE_INDEX = 2;           // after the first two building levels
    static constexpr int HIGHLAND_RACE_INDEX = 9;  // after Highland3

    static InGameControllerBridge* Race() { return platform::Scene::FindObjectOfType<InGameControllerBridge>(); }
    static BridgeRaceUIController* RaceUI() { return platform::Scene::FindObjectOfType<BridgeRaceUIController>(); }
    static BridgeRaceFinishZone* Finish() { return platform::Scene::FindObjectOfType<BridgeRaceFinishZone>(); }
    static const ThingConfig* OwnKind() { return Backpack()->EstimatedThings().front(); }
    static std::vector<BridgeGameBotAIController*> Bots() {
        return platform::Scene::FindObjectsOfType<BridgeGameBotAIController>();
    }
    static bool Loading() { return Game::LoadingController() && Game::LoadingController()->IsLoading(); }

    // Stores the level index as an earlier run would have and starts the game; true once the race waits for the
    // first touch.
    bool StartRaceAt(int levelIndex) {
        platform::Prefs::SetInt("PP_CLDNX", levelIndex);
        platform::Prefs::SetInt("BMS_CLDKN", BiomCount());
        platform::Prefs::Save();
        ::StartGame(engine);
        return WaitForStart();
    }
    bool WaitForStart() {
        return StepUntil([] { return Race() && Race()->GameState() == GameState::PrepareGame && !Loading(); }, 2000);
    }
    // A finger on the screen for one frame, then off.
    void Touch() {
        platform::InputEvent down{platform::InputEvent::Type::PointerDown};
        down.position = {540, 1500};
        platform::Input::Queue(down);
        engine.Step(DT);
        platform::InputEvent up{platform::InputEvent::Type::PointerUp};
        up.position = down.position;
        platform::Input::Queue(up);
        engine.Step(DT);
    }

    GroundItemZone* PlayerZone() {
        auto* count = Player()->GetComponent<BridgeCharacterZoneIdentificator>();
        if (count->ActiveZone()) return count->ActiveZone();
        GroundItemZone* nearest = nullptr;
        for (auto* zone : platform::Scene::FindObjectsOfType<GroundItemZone>())
            if (!nearest || zone->GetClosestDistance(PlayerPosition()) < nearest->GetClosestDistance(PlayerPosition()))
                nearest = zone;
        return nearest;
    }
    // The exit bridge with most of the player's steps; the nearer one on a tie.
    BridgeController* ChooseBridge(GroundItemZone* zone) {
        BridgeController* best = nullptr;
        for (const auto& bridge : zone->ExitBridges()) {
            if (!best) {
                best = bridge.Get();
                continue;
            }
            const int mine = bridge->GetThingsCount(OwnKind()), theirs = best->GetThingsCount(OwnKind());
            const float near = std::abs(bridge->StartPoint()->position().x - PlayerPosition().x);
            const float far = std::abs(best->StartPoint()->position().x - PlayerPosition().x);
            if (mine > theirs || (mine == theirs && near < far)) best = bridge.Get();
        }
        return best;
    }
    static int Filled(const GroundItemZone* zone, const ThingConfig* kind) {
        int n = 0;
        for (const auto& slot : zone->AllPositions())
            n += slot.TargetThing == kind && slot.CurrentThing ? 1 : 0;
        return n;
    }
    bool NearestOwnThing(GroundItemZone* zone, platform::Vector3& at) {
        auto slot = zone->GetClosestThingInfo(OwnKind(), PlayerPosition());
        if (!slot) return false;
        at = zone->Slot(*slot).Position;
        return true;
    }

    // Plays one frame of the race; false once the race is over.
    bool RaceStep() {
        if (!Race() || Race()->GameState() != GameState::InGame) return false;
        BackPackController* backpack = Backpack();
        if (bridge && bridge->IsClosedFor(backpack)) {
            if (!ZoneBehind(bridge.Get())) {  // past the last bridge
                pilot.Steer(PlayerPosition(), Finish()->DestinationTransform()->position(), 0.3f);
                engine.Step(DT);
                return true;
            }
            bridge = nullptr;  // on the next floor
        }
        if (!bridge) {
            bridge = ChooseBridge(PlayerZone());
            collecting = true;
            onBridge = false;
        }
        GroundItemZone* zone = PlayerZone();
        const int need = bridge->targetCount - bridge->GetThingsCount(OwnKind());
        platform::Vector3 thing;
        if (collecting && (backpack->Count() >= need || !NearestOwnThing(zone, thing))) collecting = false;
        if (!collecting && backpack->IsEmpty() && !bridge->FinishedForConfig(OwnKind()))
            collecting = true, onBridge = false;
        if (collecting && NearestOwnThing(zone, thing)) {
            pilot.Steer(PlayerPosition(), thing, 0.5f);
        } else {
            const platform::Vector3 start = bridge->StartPoint()->position();
            const platform::Vector3 end = bridge->EndPoint()->position();
            if (!onBridge && pilot.Steer(PlayerPosition(), start - platform::Vector3(0, 0, 1.5f), 0.35f))
                onBridge = true;
            if (onBridge) pilot.Steer(PlayerPosition(), {start.x, 0, end.z + 2.5f}, 0.3f);
        }
        engine.Step(DT);
        return true;
    }
    static GroundItemZone* ZoneBehind(BridgeController* b) {
        for (auto* zone : platform::Scene::FindObjectsOfType<GroundItemZone>())
            for (const auto& enter : zone->EnterBridges())
                if (enter.Get() == b) return zone;
        return nullptr;
    }
    // Races until the race is over; false when it is not over within the game time given. `watch` sees every
    // frame.
    bool RaceToTheEnd(double seconds, const std::function<void()>& watch = {}) {
        for (double t = 0; t < seconds; t += DT) {
            if (!RaceStep()) break;
            if (watch) watch();
        }
        pilot.Release();
        return Race() && Race()->GameState() == GameState::Finished;
    }

    // The player walks off its floor; once the restart panel shows, the first bot is set down in the finish.
    // Returns that bot, or none when the player did not fall.
    BridgeGameBotAIController* FallOffAndLetABotWin() {
        const platform::Vector3 start = PlayerPosition();
        BasePanel* restart = RaceUI()->RestartPanel();
        const bool fell = StepUntil(
            [&] {
                pilot.Steer(PlayerPosition(), {-20, 0, start.z}, 0.1f);
                return restart->gameObject()->activeInHierarchy();
            },
            600);
        pilot.Release();
        if (!fell) return nullptr;
        Steps(30, DT);  // the bots race on behind the panel
        BridgeGameBotAIController* bot = Bots().front();
        bot->GetComponent<PlayerMovement>()->TeleportTo(Finish()->transform()->position());
        return bot;
    }

    // After a race won: the racers stand on the pedestals, the level counts as completed, the panel pays the
    // track's reward and its button leads to `next`.
    void StandsFirstAndGoesOnTo(int levelIndex, int money, int paid, const std::string& next) {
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
        ASSERT_TRUE(panel->placeText);
        EXPECT_EQ(panel->placeText->text(), "1ST PLACE");
        EXPECT_EQ(platform::Prefs::GetInt("PP_CLDNX"), levelIndex + 1) << "the level counts as completed";
        ASSERT_TRUE(StepUntil([&] { return Game::PlayerMoneyController()->MoneyCount() >= money + paid; }, 500));
        EXPECT_EQ(Game::PlayerMoneyController()->MoneyCount(), money + paid);

        ASSERT_TRUE(StepUntil([&] { return panel->proceedGroup->alpha() >= 1; }, 500));
        Tap(panel, "NextButton");
        ASSERT_TRUE(StepUntil([&] { return engine.Scenes().ActiveSceneName() == next && InGame(); }, 2000));
    }

    platform::Ref<BridgeController> bridge;
    bool collecting = true;
    bool onBridge = false;
};
