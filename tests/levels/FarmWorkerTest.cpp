/*
 * Plays farm levels frame by frame and checks how a storage worker gathers its resource, carries
 * it to the farm, rests while the farm is full and crosses between terraces. Each test starts a
 * scene through a helper, teleports the player where his place matters, then steps the engine
 * until a condition holds or a frame budget runs out. States that last a few frames are latched
 * into flags while stepping and checked afterwards. The fixtures stack: the terraces add landscape
 * zones and log counting, the rides add the naming of connectors and their permissions. Later
 * tests turn to colours, the saved count, rewound time and the placing of widgets on screen.
 */
#include "LevelRoad.h"
#include "ScreenshotSupport.h"
#include "ScriptedAdPresenter.h"
#include "creatures/ai/AINavmeshMovementController.h"
#include "creatures/farmers/CollectingResourcesAIStep.h"
#include "creatures/farmers/StorageFarmerAIController.h"
#include "economy/backpack/BackPackController.h"
#include "economy/farms/FarmController.h"
#include "economy/farms/FarmSizePanel.h"
#include "economy/things/ThingConfig.h"
#include "frame/landscape/LandscapeZoneConfig.h"
#include "frame/landscape/LandscapeZoneObjectBase.h"
#include "frame/save/GameSaveData.h"
#include "frame/save/ItemsCountSaveData.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/KitStandIn.h"
#include "platform/ui/Canvas.h"
#include "player/units/PlayerMovement.h"
#include "player/units/UnitMovementStatesController.h"
#include "progression/RewardedController.h"
#include "progression/boosts/CharacterAspectsController.h"
#include "ui/UIExtensions.h"
#include "ui/panels/BackPackPanel.h"
#include "ui/widgets/RewardedFlowingUIElement.h"
#include "ui/widgets/UiObjectInfosPanel.h"
#include "world/mining/VerticalMiningZoneSolid.h"
#include "world/traversal/BungieController.h"
#include "world/traversal/SledHill.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::Vector3;

// The farm test level (the fourth level with a wood farm), its worker gathering in the wood zone beside it.
class FarmWorkerTest : public LevelRoad {
protected:
    // The base goes first, since the lines after it use what the fixture inherits. No scene is
    // started here, so the settings and the presenter are in place before a test starts its game.
    void SetUp() override {
        LevelRoad::SetUp();
        folders.data.Write("kit_settings.json", R"({"rewardedSeconds": 0.2})");
        VxManager::Instance().Kit().Ads().SetPresenter(&presenter);
    }
    // The preferences are written and saved before the scene starts, so the game finds the level
    // index already there. The index and the scene name are separate arguments and must fit each
    // other; nothing here checks that they do.
    bool StartGameAt(int levelIndex, const char* scene) {
        platform::Prefs::SetInt("PP_CLDNX", levelIndex);
        platform::Prefs::SetInt("BMS_CLDKN", 1);
        platform::Prefs::Save();
        return StartGame(scene);
    }
    // Gives one farm of the scene, whichever the search finds. The pit tests ask for their farm by
    // name instead.
    static FarmController* Farm() { return platform::Scene::FindObjectOfType<FarmController>(); }
    // Searches the scene anew at each call, so workers spawned during a test show up in the next
    // result.
    static std::vector<StorageFarmerAIController*> Workers() {
        return platform::Scene::FindObjectsOfType<StorageFarmerAIController>();
    }
    // Follows Farm() and its default farmer without checking either, so a scene with both must be
    // running before this is called.
    static StorageFarmerAIController* Worker() {
        return Farm()->defaultFarmer->GetComponent<StorageFarmerAIController>();
    }
    static BackPackController* Pack(StorageFarmerAIController* worker) {
        return worker->GetComponent<BackPackController>();
    }
    // Tests compare this pointer with the config of stored things, which relies on repeated loads
    // of one path giving the same object.
    static ThingConfig* Wood() { return platform::Resources::Load<ThingConfig>("Things/Wood"); }
    // Puts wood straight into the farm without a worker. The things count at once: the save test
    // reads a count of 4 with no frame stepped in between. There is no check against the capacity
    // here, so the caller picks a count that fits.
    static void Fill(FarmController* farm, int count) {
        for (int i = 0; i < count; ++i)
            farm->AddThing(Wood()->CrateOne(farm->transform()->position(), platform::IdentityRotation(), Vector3(1)),
                           false);
    }
    // The pit test level with its stone farm's site built and its worker out; the player south of the pit, out of its
    // reach, so the camera shows the pit with the worker in it and the farm beyond.
    bool StartAtThePitsFarm() {
        if (!StartGameAt(4, "Pits")) return false;
        Player()->GetComponent<PlayerMovement>()->TeleportTo({2, 0, -3});
        // The site has to be built, and two frames stepped, before the farm and its worker are
        // looked up.
        BuildFactorySites();
        Steps(2, DT);
        FarmController* farm = Named<FarmController>("Stone Farm");
        // The checks run left to right, so each pointer is tested before it is followed. Callers
        // assert this result and then use farm, farmer and controller without testing them again.
        return farm && farm->defaultFarmer && farm->defaultFarmer->GetComponent<StorageFarmerAIController>();
    }
    // A player standing in the farm's trigger takes its things, which would spoil the counts of
    // what a worker brings, so tests that watch a worker move him off first. Two frames pass so
    // that the scene has reacted to his new place before anything is checked.
    void KeepPlayerAway() {
        Player()->GetComponent<PlayerMovement>()->TeleportTo({6, 0, -8});
        Steps(2, DT);
    }
    // Handed over by address in SetUp, so it is a member and not a local there: it has to outlast
    // that method and be reachable when a test sets its action.
    ScriptedAdPresenter presenter;
};

// Follows one round trip: out with an empty backpack, home with a full one, and out again. One
// load is the measure, so the run ends as soon as the farm holds as many things as the backpack
// can carry.
TEST_F(FarmWorkerTest, TheWorkerMinesWoodCarriesItHomeAndTheFarmHoldsIt) {
    ASSERT_TRUE(StartGameAt(4, "FarmMeadow"));
    KeepPlayerAway();
    FarmController* farm = Farm();
    ASSERT_TRUE(farm);
    StorageFarmerAIController* worker = Worker();
    ASSERT_TRUE(worker);
    EXPECT_TRUE(worker->IsActive());
    EXPECT_EQ(worker->FarmerIndex(), 0);
    EXPECT_EQ(worker->TargetThing(), Wood());
    EXPECT_EQ(worker->CurrentStep(), worker->Collecting()) << "an empty backpack and room at the farm: out at once";
    const int capacity = Pack(worker)->MaxThingsCount();
    ASSERT_GT(capacity, 0);

    // Latched in the loop because the state is gone by the time the loop ends: unloading empties
    // the backpack. Both conditions must hold in the same frame, a full pack alone could still
    // belong to the gathering step.
    bool carriedHome = false;
    // The frame budget ends the loop when the worker gets stuck, and the assertion on the stored
    // count then reports it instead of the test hanging.
    for (int i = 0; i < 4000 && farm->StoredCount() < capacity; ++i) {
        engine.Step(DT);
        carriedHome |= Pack(worker)->Count() == capacity && worker->CurrentStep() == worker->Unloading();
    }
    EXPECT_TRUE(carriedHome) << "the backpack filled and the worker turned home";
    ASSERT_GE(farm->StoredCount(), capacity) << "the farm holds what its worker mined";
    for (const ThingPtr& thing : farm->Things())
        EXPECT_EQ(thing->Config(), Wood());
    // Wanting the gathering step once more shows that the worker repeats its round and does not
    // stop after the first delivery.
    EXPECT_TRUE(StepUntil([&] { return worker->CurrentStep() == worker->Collecting(); }, 200))
        << "emptied, the worker goes out again";
}

// A teleport permission taken away while the worker walks to a block (as choosing the block does after a ride)
// makes it forget that block and choose again; one given, or taken while gathering drops, changes nothing.
TEST_F(FarmWorkerTest, ATeleportPermissionTakenAwayOnTheWayToABlockForgetsIt) {
    ASSERT_TRUE(StartGameAt(4, "FarmMeadow"));
    KeepPlayerAway();
    StorageFarmerAIController* worker = Worker();
    ASSERT_TRUE(worker);
    CollectingResourcesAIStep* collecting = worker->Collecting();
    // A block must have been chosen first, otherwise the checks below would have no target to
    // lose.
    ASSERT_TRUE(StepUntil([&] { return collecting->CurrentTargetPosition().has_value(); }, 200));
    ASSERT_EQ(collecting->ActiveLogicStage(), CollectingResourcesAIStep::LogicStage::GoingToZone);
    auto* states = worker->GetComponent<UnitMovementStatesController>();
    // No frame is stepped between these calls and their checks, so the target has to stay or go
    // within the setter itself and not at the worker's next update.
    states->SetAllowTeleportState(true);
    EXPECT_TRUE(collecting->CurrentTargetPosition()) << "given: the target stays";
    states->SetAllowTeleportState(false);
    EXPECT_FALSE(collecting->CurrentTargetPosition()) << "taken away: the target goes";
    // The new choice is made while stepping, not in the setter, hence the wait. It also gives the
    // second half of the test a target to keep.
    ASSERT_TRUE(StepUntil([&] { return collecting->CurrentTargetPosition().has_value(); }, 200)) << "chosen again";

    // The stage is forced here instead of waiting for real drops. The same pair of calls as above
    // then has to leave the target alone, which ties the forgetting to the walking stage.
    collecting->SetActiveLogicState(CollectingResourcesAIStep::LogicStage::PickingItems);
    states->SetAllowTeleportState(true);
    states->SetAllowTeleportState(false);
    EXPECT_TRUE(collecting->CurrentTargetPosition()) << "not while gathering drops";
}

// The pit test level's stone farm, its site filled: its worker goes in at the pit's entry spot, digs the pit from
// inside until its backpack is full, climbs out by the ladder to the entry spot and carries the stone home.
TEST_F(FarmWorkerTest, ThePitsWorkerDigsItFromInsideAndClimbsOutWithAFullBackpack) {
    // The window is optional in this test: without one the whole run is still checked and just the
    // picture is left out.
    const bool window = OpenGameWindow(engine);
    if (window) platform::UiSystem::Get().SetScreenSizeSource(nullptr);
    ASSERT_TRUE(StartAtThePitsFarm());
    FarmController* farm = Named<FarmController>("Stone Farm");
    StorageFarmerAIController* worker = farm->defaultFarmer->GetComponent<StorageFarmerAIController>();
    auto* pit = platform::Scene::FindObjectOfType<VerticalMiningZoneSolid>();
    ASSERT_TRUE(pit);
    // Taken before the worker digs, as the mark for the later check that the pit has lost blocks.
    const int blocks = pit->FilledCount();
    const int capacity = Pack(worker)->MaxThingsCount();
    using Stage = CollectingResourcesAIStep::LogicStage;
    CollectingResourcesAIStep* collecting = worker->Collecting();
    bool inside = false, climbed = false, outFull = false, shot = false;
    // Starts far above any height in the pit, so if the worker never goes in, the value stays
    // there and the depth check fails too.
    float lowest = 1e9f;
    for (int i = 0; i < 8000 && farm->StoredCount() < capacity; ++i) {
        // Read before the step and again after it, so the loop can see the very frame in which the
        // worker leaves the pit stage.
        const bool wasInside = collecting->ActiveLogicStage() == Stage::WorkWithVerticalSpawner;
        engine.Step(DT);
        const bool isInside = collecting->ActiveLogicStage() == Stage::WorkWithVerticalSpawner;
        inside |= isInside;
        if (isInside) lowest = std::min(lowest, worker->transform()->position().y);
        // Climbing counts while the pit stage is still active, which ties it to the way out of
        // this pit and not to a ladder used elsewhere.
        climbed |= isInside && worker->GetComponent<UnitMovementStatesController>()->IsClimb();
        // True on the frame the stage changes from inside to outside with a full pack. Checking
        // the pack later would miss it, because it is emptied at the farm before the loop ends.
        outFull |= wasInside && !isInside && Pack(worker)->IsFull();
        // Waits for the worker to sink below the same depth that the check after the loop asks
        // for, so the picture shows it down in the pit. A screenshot that fails leaves the flag
        // false and is tried again on the next frame.
        if (window && !shot && isInside && worker->transform()->position().y < -0.6f) {
            std::vector<unsigned char> pixels;
            int width = 0, height = 0;
            shot = TakeScreenshot(engine, DT, "farm-worker-pit.png", pixels, width, height);
        }
    }
    EXPECT_TRUE(inside) << "the worker went into the pit";
    EXPECT_LT(lowest, -0.6f) << "and sank as it dug";
    EXPECT_TRUE(climbed) << "it left by the ladder";
    EXPECT_TRUE(outFull) << "with a full backpack";
    EXPECT_LT(pit->FilledCount(), blocks);
    ASSERT_TRUE(collecting->VerticalZoneEntryPoint());
    EXPECT_GE(farm->StoredCount(), capacity) << "the stone reached the farm";
}

// A pit left with no block while the worker digs in it sends the worker out by the ladder, its backpack not full,
// and back to looking for its kind.
TEST_F(FarmWorkerTest, AnEmptiedPitSendsItsWorkerOutUpTheLadder) {
    ASSERT_TRUE(StartAtThePitsFarm());
    StorageFarmerAIController* worker =
        Named<FarmController>("Stone Farm")->defaultFarmer->GetComponent<StorageFarmerAIController>();
    CollectingResourcesAIStep* collecting = worker->Collecting();
    ASSERT_TRUE(collecting);
    using Stage = CollectingResourcesAIStep::LogicStage;
    // The blocks may go only once the worker is at work inside, since the case is about a pit that
    // empties under it.
    ASSERT_TRUE(StepUntil([&] { return collecting->ActiveLogicStage() == Stage::WorkWithVerticalSpawner; }, 500));
    auto* pit = platform::Scene::FindObjectOfType<VerticalMiningZoneSolid>();
    // Switched off before the blocks are destroyed, so that no new ones come back and give the
    // worker something to dig.
    pit->autoRespawn = false;
    pit->DestroyAllBlocks();
    ASSERT_TRUE(StepUntil([&] { return collecting->ActiveLogicStage() == Stage::GoingToZone; }, 1500))
        << "out of the shaft";
    // A pack with room left shows that the empty pit ended the digging, not a full load.
    EXPECT_FALSE(Pack(worker)->IsFull());
    // The worker may stand up to 0.45 units from the entry spot, measured in all three axes, so
    // one still down in the shaft would fail.
    EXPECT_LT(glm::length(worker->transform()->position() - *collecting->VerticalZoneEntryPoint()), 0.35f + 0.1f)
        << "at the entry spot";
}

// Three pieces of wood are put in the farm and the player is set at its trigger. The farm must run
// empty, the three must turn up in his backpack, and he must be the one taker it lists.
TEST_F(FarmWorkerTest, ThePlayerInTheTriggerTakesFromTheFarmAndAWorkerGives) {
    ASSERT_TRUE(StartGameAt(4, "FarmMeadow"));
    FarmController* farm = Farm();
    Fill(farm, 3);
    Player()->GetComponent<PlayerMovement>()->TeleportTo(farm->processingTrigger->transform()->position() -
                                                         Vector3(0, 0.5f, 0));
    ASSERT_TRUE(StepUntil([&] { return farm->IsEmpty(); }, 200));
    EXPECT_EQ(Backpack()->CountOfThings(Wood()), 3);
    EXPECT_EQ(farm->Takers().size(), 1u);
}

TEST_F(FarmWorkerTest, AClaimedOfferBringsTheExtraWorkersOnceWithIndicesFromOne) {
    ASSERT_TRUE(StartGameAt(4, "FarmMeadow"));
    FarmController* farm = Farm();
    RewardedFlowingUIElement* offer = farm->OfferWidget();
    ASSERT_TRUE(offer);
    // The offer appears when the player is near, so he is put one unit from the farm before the
    // test waits for the widget.
    Player()->GetComponent<PlayerMovement>()->TeleportTo(farm->transform()->position() - Vector3(0, 0, 1));
    ASSERT_TRUE(StepUntil([&] { return offer->gameObject()->activeSelf(); }, 100)) << "shown beside the farm";
    RewardedController* rewarded = Game::RewardedController();
    ASSERT_TRUE(StepUntil([&] { return rewarded->RewardReady(offer->GetRewardType()); }, 2000));
    // The answer is set before the press, so the presenter already has it when the advertisement
    // is shown.
    presenter.action = platform::AdAction::Claim;
    offer->OnPressReward();
    ASSERT_TRUE(StepUntil([&] { return !rewarded->IsShowing(); }, 2000));
    // Two is the default worker plus the one the reward brings. The spawn is waited for separately
    // because it may come some frames after the showing ends.
    ASSERT_TRUE(StepUntil([] { return Workers().size() == 2; }, 100));
    EXPECT_TRUE(farm->ExtraUnitSpawned());
    std::vector<int> indices;
    for (StorageFarmerAIController* worker : Workers())
        indices.push_back(worker->FarmerIndex());
    // The order in which the scene search lists workers does not matter here, just that the
    // indices 0 and 1 are each present once.
    EXPECT_THAT(indices, ::testing::UnorderedElementsAre(0, 1));

    // The capture starts after the first spawn, so the error found below belongs to the second
    // request.
    platform::LogCapture log;
    farm->SpawnExtraUnits(1);
    // Gives a wrongly accepted request time to bring its worker before the count is checked to be
    // still two.
    Steps(30, DT);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Extra unit already spawned!"));
    EXPECT_EQ(Workers().size(), 2u);
}

// A full farm sends its worker to sit; one whose index has no sit spot of its own sits at the spot it was sent to.
TEST_F(FarmWorkerTest, AWorkerSitsWhileTheFarmIsFullEvenPastTheSitSpots) {
    ASSERT_TRUE(StartGameAt(4, "FarmMeadow"));
    KeepPlayerAway();
    FarmController* farm = Farm();
    StorageFarmerAIController* worker = Worker();
    // Index 7 lies beyond the farm's sit spots, so the worker has none of its own and needs the
    // fallback.
    worker->SetStorage(farm, 7, Wood());
    Fill(farm, farm->MaxThingsCount());
    ASSERT_TRUE(StepUntil([&] { return worker->Unloading()->IsSit(); }, 3000));
    EXPECT_EQ(worker->CurrentStep(), worker->Unloading());
    // Taking one thing makes room for one, which is enough to get the worker up.
    farm->GetThing(Wood());
    EXPECT_TRUE(StepUntil([&] { return !worker->Unloading()->IsSit(); }, 100)) << "room again: up";

    // Now with an index that has a sit spot. One piece of wood replaces the one taken out above,
    // so the farm is full again and the worker sits down a second time.
    worker->SetStorage(farm, 0, Wood());
    Fill(farm, 1);
    ASSERT_TRUE(StepUntil([&] { return worker->Unloading()->IsSit(); }, 3000));
    const Vector3 d = worker->transform()->position() - farm->SitPoints()[0];
    // The dot product is the squared distance, so the limit of 0.5 means about 0.71 units.
    EXPECT_LT(glm::dot(d, d), 0.5f) << "the own sit spot of index 0";
}

// Out of its farm's zone with nothing that leads home, the worker holds still and asks again later.
TEST_F(FarmWorkerTest, AWorkerWithNoWayHomeStandsStill) {
    ASSERT_TRUE(StartGameAt(4, "FarmMeadow"));
    KeepPlayerAway();
    FarmController* farm = Farm();
    StorageFarmerAIController* worker = Worker();
    // With the farm and the backpack both full there is nothing to gather, so the worker's step is
    // the one that takes it home.
    Fill(farm, farm->MaxThingsCount());
    BackPackController* pack = Pack(worker);
    while (!pack->IsFull())
        pack->AddThing(Wood()->CrateOne(worker->transform()->position(), platform::IdentityRotation(), Vector3(1)),
                       false);
    auto* elsewhere = platform::Resources::Load<LandscapeZoneConfig>("Configs/Landscape/TerracesUpper");
    ASSERT_TRUE(elsewhere);
    platform::LogCapture log;
    // The zone is changed on the worker without moving it: it stands where it stood but counts as
    // being somewhere else, which makes it look for a connector.
    worker->GetComponent<LandscapeZoneObjectBase>()->SetCurrentLandscapeZone(elsewhere);
    // Ten frames let the worker come to rest before its position is noted. Over the next hundred
    // it may drift by less than 0.05 units.
    Steps(10, DT);
    const Vector3 at = worker->transform()->position();
    Steps(100, DT);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Didn't find teleport for zone"));
    EXPECT_LT(glm::length(worker->transform()->position() - at), 0.05f);
    EXPECT_EQ(worker->CurrentStep(), worker->Unloading());
    // Standing still is not the same as sitting: the worker stays in the unloading step but has
    // not reached a seat.
    EXPECT_FALSE(worker->Unloading()->IsSit());
}

// The terraces with the farm on the upper one and its wood on the lower: the worker goes down and comes home
// through the teleports, as the player does.
class FarmTerracesWorkerTest : public FarmWorkerTest {
protected:
    // The player is put away from the farm before the first frames. Farm() comes first in the
    // result because Worker() follows that pointer unchecked.
    bool StartFarmTerraces() {
        if (!StartGame("FarmTerraces")) return false;
        Player()->GetComponent<PlayerMovement>()->TeleportTo({-6, 0, -12});
        Steps(2, DT);
        return Farm() && Worker();
    }
    // Zones are compared by pointer in the tests, so this too relies on a repeated load giving the
    // same object.
    static LandscapeZoneConfig* Zone(const char* name) {
        return platform::Resources::Load<LandscapeZoneConfig>(std::string("Configs/Landscape/") + name);
    }
    // Reads the zone through the component that tracks it, which the unit must have.
    static LandscapeZoneConfig* ZoneOf(platform::Component* unit) {
        return unit->GetComponent<LandscapeZoneObjectBase>()->CurrentLandscapeZone();
    }
    // Counts matching entries where a plain search would tell just whether there is one. Tests use
    // it to show that a message came once and was not repeated frame after frame.
    static int Lines(const platform::LogCapture& log, const std::string& text) {
        return static_cast<int>(std::count_if(log.Entries().begin(), log.Entries().end(), [&](const auto& e) {
            return e.message.find(text) != std::string::npos;
        }));
    }
};

TEST_F(FarmTerracesWorkerTest, TheWorkerFetchesWoodFromTheOtherTerraceOverTheTeleports) {
    // Capturing starts before the scene does, so a failed search for a connector during the start
    // is caught as well.
    platform::LogCapture log;
    ASSERT_TRUE(StartFarmTerraces());
    FarmController* farm = Farm();
    StorageFarmerAIController* worker = Worker();
    ASSERT_EQ(farm->LandscapeConfig(), Zone("TerracesUpper"));
    EXPECT_EQ(ZoneOf(worker), Zone("TerracesUpper")) << "the worker starts in its farm's zone";
    ASSERT_TRUE(StepUntil([&] { return ZoneOf(worker) == Zone("TerracesLower"); }, 2000))
        << "down through the upper teleport";
    // The zone is a label on the worker; the height shows that its body went down too.
    EXPECT_LT(worker->transform()->position().y, 0.5f);

    const int capacity = Pack(worker)->MaxThingsCount();
    bool wentHomeFull = false;
    for (int i = 0; i < 8000 && farm->StoredCount() < capacity; ++i) {
        engine.Step(DT);
        // Zone and load are taken together in one frame: full on the lower terrace would not show
        // the trip, and after unloading the pack is no longer full.
        wentHomeFull |= ZoneOf(worker) == Zone("TerracesUpper") && Pack(worker)->Count() == capacity;
    }
    EXPECT_TRUE(wentHomeFull) << "up through the lower teleport with a full backpack";
    ASSERT_GE(farm->StoredCount(), capacity) << "the farm holds what was mined below";
    for (const ThingPtr& thing : farm->Things())
        EXPECT_EQ(thing->Config(), Wood());
    EXPECT_FALSE(worker->GetComponent<UnitMovementStatesController>()->AllowTeleport())
        << "at home the teleport permission is taken back";
    EXPECT_FALSE(log.Contains("Didn't find teleport for zone"));

    ASSERT_TRUE(StepUntil([&] { return ZoneOf(worker) == Zone("TerracesLower"); }, 2000)) << "and down again";
}

// A mining zone that nothing leads to: the worker waits at a sit spot of its farm, logged once, and never spins.
TEST_F(FarmTerracesWorkerTest, AMiningZoneNoConnectorReachesSendsTheWorkerToSit) {
    ASSERT_TRUE(StartFarmTerraces());
    FarmController* farm = Farm();
    StorageFarmerAIController* worker = Worker();
    auto* woodZone = platform::Scene::Find("Wood Zone");
    ASSERT_TRUE(woodZone);
    platform::LogCapture log;
    // Relabels the wood zone without moving it, so its blocks now belong to a zone that no
    // connector of this scene reaches.
    woodZone->GetComponent<LandscapeZoneObjectBase>()->SetCurrentLandscapeZone(Zone("HighlandHeights"));
    Steps(600, DT);
    // One message in 600 frames shows that the worker settles into waiting and does not search
    // again on every frame.
    EXPECT_EQ(Lines(log, "Didn't find teleport for zone"), 1);
    EXPECT_EQ(ZoneOf(worker), Zone("TerracesUpper"));
    // The step is still gathering although the worker waits by a seat, unlike with a full farm,
    // where it sits in the unloading step.
    EXPECT_EQ(worker->CurrentStep(), worker->Collecting());
    const Vector3 at = worker->transform()->position();
    const bool nearASitSpot = std::any_of(farm->SitPoints().begin(), farm->SitPoints().end(), [&](const Vector3& p) {
        // Height is left out, so the distance is measured on the ground: 0.6 off in x and 0.7 in z
        // gives about 0.92 and still counts as near.
        return glm::length(Vector3(p.x - at.x, 0, p.z - at.z)) < 1.0f;
    });
    EXPECT_TRUE(nearASitSpot);
    EXPECT_FALSE(worker->GetComponent<UnitMovementStatesController>()->AllowTeleport());
}

TEST_F(FarmTerracesWorkerTest, TheWorkerComesOutOfTheTeleportBesideThePlayer) {
    if (!OpenGameWindow(engine)) GTEST_SKIP() << "no GL context";
    ASSERT_TRUE(StartFarmTerraces());
    StorageFarmerAIController* worker = Worker();
    ASSERT_TRUE(StepUntil([&] { return ZoneOf(worker) == Zone("TerracesLower"); }, 2000));
    // The camera follows the player, so he is put beside the worker to bring it into the picture.
    Player()->GetComponent<PlayerMovement>()->TeleportTo(worker->transform()->position() + Vector3(1.5f, 0, 0.5f));
    Steps(10, DT);  // the camera catches up
    std::vector<unsigned char> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(TakeScreenshot(engine, DT, "farm-worker-terraces.png", pixels, w, h));
}

// The terraces with some of their connectors taken away: the worker rides what is left both ways, as the player
// does, and never the elevators.
struct RideCase {
    // Also serves as the name of the test case, so each case needs a scene of its own.
    const char* scene;
    const char* down;  // the connector seen carrying the worker down, then up
    const char* up;
};

class FarmRidesWorkerTest : public FarmTerracesWorkerTest, public ::testing::WithParamInterface<RideCase> {
protected:
    // Takes the scene as an argument and does not ask for the test parameter, because the plain
    // tests of this fixture have none and GetParam would fail there.
    bool StartRides(const char* scene) {
        if (!StartGame(scene)) return false;
        Player()->GetComponent<PlayerMovement>()->TeleportTo({-6, 0, -12});
        Steps(2, DT);
        return Farm() && Worker();
    }
    // Which connector holds the worker this frame: "stairs", "rope", "sled", or "".
    static std::string Riding(StorageFarmerAIController* worker) {
        // Climbing is read from the worker's own state, while ropes and sled hills are asked
        // whether they hold it. The first match wins, so one name comes back even if two should
        // apply.
        if (worker->GetComponent<UnitMovementStatesController>()->IsClimb()) return "stairs";
        for (BungieController* rope : platform::Scene::FindObjectsOfType<BungieController>())
            if (rope->IsRiding(worker->gameObject())) return "rope";
        for (SledHill* hill : platform::Scene::FindObjectsOfType<SledHill>())
            if (hill->StateOf(worker->transform()) != SledHill::State::NoN) return "sled";
        return "";
    }
    // The connectors the worker may ride, named as above.
    static std::string Allowed(StorageFarmerAIController* worker) {
        auto* states = worker->GetComponent<UnitMovementStatesController>();
        std::string names;
        // The first entry spells out its pair type because the list's element type is deduced from
        // it; the bare braces after it convert to that type. Permissions for stairs and rope
        // together would give "stairs rope", and none at all gives an empty string.
        for (auto [allowed, name] : {std::pair{states->AllowTeleport(), "teleport"},
                                     {states->AllowStairsClimb(), "stairs"},
                                     {states->AllowBungie(), "rope"},
                                     {states->AllowSledHill(), "sled"}})
            if (allowed) names += names.empty() ? name : std::string(" ") + name;
        return names;
    }
    // Steps until the worker is in the zone, noting the first connector it is seen on and what it was allowed then.
    bool RideUntil(StorageFarmerAIController* worker, LandscapeZoneConfig* zone, int frames, std::string& seen,
                   std::string& allowed) {
        // Callers reuse the same strings for the way down and the way up, so the old name has to
        // go or the new ride would not be noted. The permissions keep their former value until a
        // connector is seen.
        seen.clear();
        return StepUntil(
            [&] {
                // Assigns on every frame until a name turns up, then stops looking. The
                // permissions are read in that same frame, since they may be taken back before the
                // worker arrives.
                if (seen.empty() && !(seen = Riding(worker)).empty()) allowed = Allowed(worker);
                // Tested after the noting, so the frame of arrival is still looked at.
                return ZoneOf(worker) == zone;
            },
            frames);
    }
};

TEST_P(FarmRidesWorkerTest, TheWorkerRidesDownForWoodAndBackUpWithIt) {
    const RideCase& ride = GetParam();
    platform::LogCapture log;
    ASSERT_TRUE(StartRides(ride.scene));
    FarmController* farm = Farm();
    StorageFarmerAIController* worker = Worker();
    auto* states = worker->GetComponent<UnitMovementStatesController>();
    ASSERT_EQ(ZoneOf(worker), Zone("TerracesUpper"));
    std::string seen, allowed;
    ASSERT_TRUE(RideUntil(worker, Zone("TerracesLower"), 3000, seen, allowed)) << "down to the wood";
    EXPECT_EQ(seen, ride.down);
    EXPECT_EQ(allowed, ride.down) << "that connector's permission alone";
    EXPECT_LT(worker->transform()->position().y, 0.5f);

    const int capacity = Pack(worker)->MaxThingsCount();
    // The worker must have its load before the ride up is watched, otherwise the way home could
    // not be told from the gathering.
    ASSERT_TRUE(StepUntil([&] { return Pack(worker)->IsFull(); }, 6000));
    ASSERT_TRUE(RideUntil(worker, Zone("TerracesUpper"), 3000, seen, allowed));
    EXPECT_EQ(seen, ride.up);
    EXPECT_EQ(allowed, ride.up);
    // Noted on arrival, before the wait below lets the worker empty its backpack into the farm.
    const bool wentHomeFull = Pack(worker)->Count() == capacity;
    ASSERT_TRUE(StepUntil([&] { return farm->StoredCount() >= capacity; }, 3000));
    EXPECT_TRUE(wentHomeFull) << "up with a full backpack";
    for (const ThingPtr& thing : farm->Things())
        EXPECT_EQ(thing->Config(), Wood());
    EXPECT_FALSE(log.Contains("Didn't find teleport for zone"));
    // Checked after the delivery, because a permission is meant to be held on the way and a single
    // one left over fails this.
    EXPECT_FALSE(states->AllowTeleport() || states->AllowStairsClimb() || states->AllowBungie() ||
                 states->AllowSledHill())
        << "at home no connector may carry the worker off";
    EXPECT_FALSE(worker->GetComponent<AINavmeshMovementController>()->UseDirectInput())
        << "steered again off the stairs";
}

// The rope case goes down by rope and back by the stairs, so the two directions are checked
// separately. The last argument turns the scene into the case name; GoogleTest accepts letters,
// digits and underscores there and wants each name once.
INSTANTIATE_TEST_SUITE_P(Connectors, FarmRidesWorkerTest,
                         ::testing::Values(RideCase{"FarmStairs", "stairs", "stairs"},
                                           RideCase{"FarmRopeRide", "rope", "stairs"},
                                           RideCase{"FarmSledHill", "sled", "sled"}),
                         [](const auto& info) { return std::string(info.param.scene); });

// Elevators carry the player alone: a worker whose wood lies beyond them only waits at its farm, logged once.
TEST_F(FarmRidesWorkerTest, BeyondTheElevatorsAloneTheWorkerWaitsAtItsFarm) {
    platform::LogCapture log;
    ASSERT_TRUE(StartRides("FarmElevator"));
    StorageFarmerAIController* worker = Worker();
    // Long enough for a worker to set out if it were going to, and for a repeated message to show
    // up in the count.
    Steps(900, DT);
    EXPECT_EQ(Lines(log, "Didn't find teleport for zone"), 1);
    EXPECT_EQ(ZoneOf(worker), Zone("TerracesUpper"));
    EXPECT_GT(worker->transform()->position().z, 5) << "nowhere near the upper elevator";
}

TEST_F(FarmRidesWorkerTest, TheWorkerOnTheLadder) {
    if (!OpenGameWindow(engine)) GTEST_SKIP() << "no GL context";
    ASSERT_TRUE(StartRides("FarmStairs"));
    StorageFarmerAIController* worker = Worker();
    // Asks for the height as well as the climbing, so the worker is caught some way down the
    // ladder and not at its top.
    ASSERT_TRUE(
        StepUntil([&] { return Riding(worker) == "stairs" && worker->transform()->position().y < 1.8f; }, 3000));
    Player()->GetComponent<PlayerMovement>()->TeleportTo({-2.5f, 0, -1});
    Steps(8, DT);  // the camera catches up
    std::vector<unsigned char> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(TakeScreenshot(engine, DT, "farm-worker-ladder.png", pixels, w, h));
}

// The worker has a look of its own: the blocks of its body are not coloured as the player's.
TEST_F(FarmWorkerTest, TheWorkerIsDressedOtherwiseThanThePlayer) {
    ASSERT_TRUE(StartGameAt(4, "FarmMeadow"));
    // Looks through the unit's renderers for a part by name and skips those without an authored
    // colour.
    auto colourOf = [](platform::Component* unit, const char* part) {
        for (auto* renderer : unit->gameObject()->GetComponentsInChildren<platform::MeshRenderer>(true))
            if (renderer->gameObject()->Name() == part && renderer->authoredColor) return *renderer->authoredColor;
        // A missing part fails the test here, so two default colours that happen to be equal
        // cannot let the comparison of the heads pass unnoticed.
        ADD_FAILURE() << part;
        return platform::Color{};
    };
    for (const char* part : {"Body", "HairTop", "LegLBlock"})
        EXPECT_NE(colourOf(Worker(), part), colourOf(Player(), part)) << part;
    // The equal head is the counterpart of the loop above: it shows that the differing colours
    // come from the clothing and hair and not from a wholly different figure.
    EXPECT_EQ(colourOf(Worker(), "Head"), colourOf(Player(), "Head")) << "the same kind of character";
}

TEST_F(FarmWorkerTest, TheFarmCountSurvivesInItsRecordAndATamperedCountIsCut) {
    ASSERT_TRUE(StartGameAt(4, "FarmMeadow"));
    FarmController* farm = Farm();
    Fill(farm, 4);
    // Writes the farm's count into the save data; the record is then found under the farm's save
    // name, which is checked below.
    farm->UpdateSavableData();
    GameSaveData* data = farm->GetSpecificSaveData();
    ASSERT_TRUE(data && data->Farms);
    auto record = data->Farms->Find(farm->GetSaveName());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Count, 4);
    EXPECT_EQ(farm->GetSaveName(), "Configs/Farms/WoodFarm");

    // Emptied first, so that what the farm holds after loading can come from the record alone. The
    // kind is passed as null because any thing will do.
    while (!farm->IsEmpty())
        farm->GetThing(nullptr);
    // The record is changed in place and then loaded. A count of 999 has to end as a farm filled
    // to its capacity, with a warning in the log.
    record->Count = 999;
    platform::LogCapture log;
    farm->Load();
    EXPECT_EQ(farm->StoredCount(), farm->MaxThingsCount());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "above the capacity"));
}

TEST_F(FarmWorkerTest, AnInterstitialsSecondsAddOneThingPerThreeUpToTheCapacity) {
    ASSERT_TRUE(StartGameAt(4, "FarmMeadow"));
    KeepPlayerAway();
    FarmController* farm = Farm();
    // The worker is switched off so that its deliveries do not mix with the things that the
    // rewound time adds.
    Worker()->SetEnabled(false);
    // Two seconds are less than the three that one thing takes, so nothing is added. Thirty
    // seconds then give 10, and a hundred give 33, which with those 10 would make 43.
    farm->RewindTime(2);
    Steps(60, DT);
    EXPECT_EQ(farm->StoredCount(), 0);
    farm->RewindTime(30);
    // The additions are given frames to arrive before the count is read.
    Steps(100, DT);
    EXPECT_EQ(farm->StoredCount(), 10);
    farm->RewindTime(100);
    Steps(200, DT);
    EXPECT_EQ(farm->StoredCount(), farm->MaxThingsCount()) << "33 more, cut at the capacity";
}

TEST_F(FarmWorkerTest, AWorkerCarryingItsPileHome) {
    if (!OpenGameWindow(engine)) GTEST_SKIP() << "no GL context";
    ASSERT_TRUE(StartGameAt(4, "FarmMeadow"));
    StorageFarmerAIController* worker = Worker();
    // Waits for the unloading step within four units of the farm, so the worker and the farm fit
    // in one picture.
    ASSERT_TRUE(StepUntil(
        [&] {
            return worker->CurrentStep() == worker->Unloading() &&
                   glm::length(worker->transform()->position() - Farm()->transform()->position()) < 4;
        },
        6000));
    Player()->GetComponent<PlayerMovement>()->TeleportTo(Farm()->transform()->position() + Vector3(3, 0, 0));
    Steps(25, DT);  // the camera catches up
    std::vector<unsigned char> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(TakeScreenshot(engine, DT, "farm-worker.png", pixels, w, h));
}

// What a widget's pictures and texts cover in the layer's space this frame.
platform::UiRect Placed(const UiObjectInfosPanel::TrackedElements& entry) {
    // What is drawn is measured from the element's own origin, so its local position is added to
    // bring it into the space that the widgets share. An element that draws nothing starts from an
    // empty rectangle.
    platform::UiRect r = UiObjectInfosPanel::Drawn(entry).value_or(platform::UiRect());
    r.x += entry.Element->transform()->localPosition().x;
    r.y += entry.Element->transform()->localPosition().y;
    return r;
}

platform::UiRect Placed(platform::GameObject* widget) {
    auto* infos = platform::Scene::FindObjectOfType<UiObjectInfosPanel>();
    for (const UiObjectInfosPanel::TrackedElements& entry : infos->elements)
        if (entry.Element.Get() == widget) return Placed(entry);
    // A widget that the layer does not track is reported as a failure, so the empty rectangle
    // returned after it cannot pass for a widget that is clear of everything.
    ADD_FAILURE() << widget->Name() << " is no widget of the layer";
    return {};
}

// The comparisons are strict, so rectangles that just touch do not overlap: spans 0 to 10 and 10
// to 20 share an edge and count as apart.
bool Overlap(const platform::UiRect& a, const platform::UiRect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

TEST_F(FarmWorkerTest, TheFarmsWidgetsMoveClearOfThePlayerAndHisCounterAndSettleBackWhenHeLeaves) {
    const bool window = OpenGameWindow(engine);
    ASSERT_TRUE(StartGameAt(4, "FarmMeadow"));
    for (StorageFarmerAIController* worker : Workers())
        worker->SetEnabled(false);
    FarmController* farm = Farm();
    Fill(farm, 10);
    RewardedFlowingUIElement* offer = farm->OfferWidget();
    ASSERT_TRUE(offer);
    ASSERT_TRUE(farm->SizePanel());
    // The load in the backpack makes the player's counter appear, which the area kept clear must
    // then cover.
    for (int i = 0; i < 10; ++i)
        Backpack()->AddThing(Wood()->CrateOne(PlayerPosition(), platform::IdentityRotation(), Vector3(1)), false);
    Player()->GetComponent<PlayerMovement>()->TeleportTo(farm->transform()->position() - Vector3(0, 0, 1));
    ASSERT_TRUE(StepUntil([&] { return offer->gameObject()->activeSelf(); }, 100)) << "shown beside the farm";
    Steps(40, DT);  // the camera catches up and the widgets ease to their places

    auto* infos = platform::Scene::FindObjectOfType<UiObjectInfosPanel>();
    ASSERT_TRUE(infos && infos->ClearArea());
    const platform::UiRect clear = *infos->ClearArea();
    auto* counter = platform::Scene::FindObjectOfType<BackPackPanel>();
    ASSERT_TRUE(counter && counter->selfCanvas->alpha() > 0.9f) << "the counter shows the load";
    const platform::Vector2 feet =
        UIExtensions::WorldToLocalPointInRectangle(infos->rectTransform.Get(), PlayerPosition());
    EXPECT_TRUE(clear.Contains(feet)) << "the player's own rectangle is kept clear";
    // The counter's upper edge in the layer's space: a point 2.4 units above the player's feet is
    // projected, then half the counter's height is added. With a height of 60 that is 30 above the
    // projected point.
    const float counterTop =
        UIExtensions::WorldToLocalPointInRectangle(infos->rectTransform.Get(), PlayerPosition() + Vector3(0, 2.4f, 0))
            .y +
        counter->GetComponent<platform::RectTransform>()->rect().height * 0.5f;
    // Allows one unit of the layer's space for rounding.
    EXPECT_GE(clear.yMax(), counterTop - 1) << "and so is his counter";

    const platform::Vector2 anchor =
        UIExtensions::WorldToLocalPointInRectangle(infos->rectTransform.Get(), farm->transform()->position());
    for (platform::GameObject* widget : {offer->gameObject(), farm->SizePanel()->gameObject()}) {
        SCOPED_TRACE(widget->Name());
        EXPECT_FALSE(Overlap(Placed(widget), clear)) << "clear of the player and of his counter";
    }
    // Guards the checks above against passing idly: had the offer stayed on its anchor, nothing
    // would show that it was moved.
    EXPECT_GT(glm::length(platform::Vector2(offer->transform()->localPosition()) - anchor), 1)
        << "the offer is moved off its anchor to get there";
    EXPECT_FALSE(Overlap(Placed(offer->gameObject()), Placed(farm->SizePanel()->gameObject())))
        << "the farm's widgets move together, clear of each other";
    if (window) {
        std::vector<unsigned char> pixels;
        int w = 0, h = 0;
        ASSERT_TRUE(TakeScreenshot(engine, DT, "farm-widgets-clear-of-player.png", pixels, w, h));
    }

    KeepPlayerAway();
    Steps(40, DT);
    // The anchor is projected again and not reused, because the camera has followed the player and
    // the farm now lies elsewhere on the screen.
    EXPECT_LT(glm::length(platform::Vector2(offer->transform()->localPosition()) -
                          UIExtensions::WorldToLocalPointInRectangle(infos->rectTransform.Get(),
                                                                     farm->transform()->position())),
              1)
        << "back over the farm once nothing is to keep clear of";
}

// Where the player stands by the farm, the two factories and the upgrade stand of the farm level, every widget shown
// stands clear of the player and his counter, and the widgets of one object clear of those of every other.
TEST_F(FarmWorkerTest, WidgetsOfNeighbouringObjectsStandApartAndClearOfThePlayer) {
    const bool window = OpenGameWindow(engine);
    ASSERT_TRUE(StartGameAt(4, "FarmMeadow"));
    for (StorageFarmerAIController* worker : Workers())
        worker->SetEnabled(false);
    Fill(Farm(), 10);
    for (int i = 0; i < 10; ++i)
        Backpack()->AddThing(Wood()->CrateOne(PlayerPosition(), platform::IdentityRotation(), Vector3(1)), false);
    auto* infos = platform::Scene::FindObjectOfType<UiObjectInfosPanel>();
    ASSERT_TRUE(infos);
    // A tracked widget may exist without being seen: it can be inactive, draw nothing or be faded
    // out. One without a canvas group has no fading and counts as shown.
    const auto shown = [](const UiObjectInfosPanel::TrackedElements& e) {
        if (!e.Element || !e.Element->activeInHierarchy() || !UiObjectInfosPanel::Drawn(e)) return false;
        auto* group = e.Element->GetComponent<platform::CanvasGroup>();
        return !group || group->alpha() > 0;
    };
    struct Spot {
        const char* name;
        Vector3 at;
    };
    const Vector3 farm = Farm()->transform()->position();
    const std::vector<Spot> spots{{"farm", farm - Vector3(0, 0, 1)}, {"farm-side", farm + Vector3(1.5f, 0, -0.5f)},
                                  {"sawmill", Vector3(-5, 0, -10)},  {"carpentry", Vector3(4, 0, -7)},
                                  {"stand", Vector3(1.5f, 0, -10)},  {"between", Vector3(2.5f, 0, -8)}};
    // Counts the compared pairs, so that the test cannot pass because no spot ever showed the
    // widgets of two objects.
    int apart = 0;
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.name);
        Player()->GetComponent<PlayerMovement>()->TeleportTo(spot.at);
        Steps(60, DT);  // the camera catches up, the widgets show and ease to their places
        ASSERT_TRUE(infos->ClearArea());
        std::vector<std::pair<platform::Transform*, platform::UiRect>> placed;
        // The target is kept beside each rectangle to tell whose widget it is. Those that follow
        // the player are left out, since they belong inside the area kept clear for him.
        for (const UiObjectInfosPanel::TrackedElements& e : infos->elements)
            if (shown(e) && !e.Target->IsChildOf(Player()->transform())) {
                placed.emplace_back(e.Target.Get(), Placed(e));
            }
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_FALSE(Overlap(placed[i].second, *infos->ClearArea()))
                << placed[i].first->gameObject()->Name() << " covers the player";
            // Starting after i takes each pair once. With two widgets of the farm and two of a
            // factory there are six pairs; the two within one object are skipped and four are
            // compared.
            for (size_t j = i + 1; j < placed.size(); ++j) {
                if (placed[i].first == placed[j].first) continue;
                ++apart;
                EXPECT_FALSE(Overlap(placed[i].second, placed[j].second))
                    << placed[i].first->gameObject()->Name() << " over " << placed[j].first->gameObject()->Name();
            }
        }
        if (window) {
            std::vector<unsigned char> pixels;
            int w = 0, h = 0;
            // Expected and not asserted, so a failed picture does not keep the remaining spots
            // from being checked.
            EXPECT_TRUE(TakeScreenshot(engine, DT, std::string("widgets-apart-") + spot.name + ".png", pixels, w, h));
        }
    }
    EXPECT_GT(apart, 0) << "some spot shows the widgets of two objects";
}

}  // namespace
