/*
 * Checks a carrier's backpack as a pile with limits: what may go in, what can be taken out, which
 * events follow, and how the pile travels through a save record. The tests get a carrier from
 * MakeCarrier, load it with Fill and read it back through MyThings, which lists the oldest thing
 * first. A thing counts as soon as it is added but reaches its slot over later engine steps, so
 * position checks come after Steps(40). The save tests write one backpack's record and load it
 * into a second character of the same name, because that name is the key of the record.
 */
#include "economy/DropsFixture.h"
#include "economy/backpack/EditorBackpackFiller.h"
#include "frame/GameConfig.h"
#include "frame/save/SavesController.h"
#include "platform/core/Log.h"
#include "player/units/UserUnit.h"

#include <string>
#include <vector>

namespace {

// Adds two helpers to the drops fixture, one that loads a pile and one that reads its kinds back.
class BackPackControllerTest : public DropsFixture {
protected:
    // Does not look at whether a thing was accepted: AddThing refuses one by logging, so a Fill
    // past the capacity shows up in Count alone.
    void Fill(BackPackController* backpack, ThingConfig* config, int count) {
        for (int i = 0; i < count; ++i)
            backpack->AddThing(Make(config), false);
    }
    // Gives the kinds from the bottom of the pile to its top, so a comparison checks the order as
    // well as the amounts.
    std::vector<ThingConfig*> Kinds(BackPackController* backpack) {
        std::vector<ThingConfig*> kinds;
        for (const ThingPtr& t : backpack->MyThings())
            kinds.push_back(t->Config());
        return kinds;
    }
};

// Follows the capacity of a player's backpack through its three sources: the base of 27, the
// upgrade, and the boost factor.
TEST_F(BackPackControllerTest, PlayerCapacityFollowsUpgradeAndBoost) {
    BackPackController* plain = MakeCarrier("Plain", ThingContainerType::UserUnit);
    Fill(plain, wood, 27);
    platform::LogCapture logs;
    plain->AddThing(Make(wood), false);
    EXPECT_EQ(plain->Count(), 27) << "the 28th is refused";
    EXPECT_TRUE(logs.Contains("SaveThing: wrong thing!"));

    // The upgrade adds its whole part: 27 + 3 from 3.7 gives 30. The boost then multiplies that
    // sum, so a factor of 2 gives 60.
    SetBackpackUpgrade(3.7f);
    BackPackController* backpack = MakeCarrier("Player", ThingContainerType::UserUnit);
    int sizeChanged = 0;
    auto sub = backpack->OnSizeChanged.Subscribe([&] { ++sizeChanged; });
    EXPECT_EQ(backpack->MaxThingsCount(), 30);
    backpack->IncreaseMaxBackpack(2);
    EXPECT_EQ(backpack->MaxThingsCount(), 60);
    Fill(backpack, wood, 45);
    // Back at factor 1 the limit is 30 while 45 things are held. The surplus stays, and adding is
    // blocked until the pile is below the limit.
    backpack->IncreaseMaxBackpack(1);
    EXPECT_EQ(backpack->Count(), 45) << "nothing is taken out";
    EXPECT_FALSE(backpack->CanAddThing(wood));
    // Taking 15 leaves 30 of 30, which is still full. The 16th leaves 29 and opens one slot.
    for (int i = 0; i < 15; ++i)
        backpack->GetThing(wood);
    EXPECT_FALSE(backpack->CanAddThing(wood));
    backpack->GetThing(wood);
    EXPECT_TRUE(backpack->CanAddThing(wood));
    // One event for each IncreaseMaxBackpack call, the lowering one included; filling and taking
    // raise none.
    EXPECT_EQ(sizeChanged, 2);

    BackPackController* other = MakeCarrier("Worker", ThingContainerType::Non);
    EXPECT_EQ(other->MaxThingsCount(), 27) << "only the player follows the Backpack upgrade";
}

// The filler is added when the backpack wakes, and needs both the debug panel and a UserUnit on
// the same object. One that is already there is kept and not doubled.
TEST_F(BackPackControllerTest, WithTheDebugPanelOnThePlayersBackpackGetsOneFiller) {
    struct Case {
        const char* name;
        bool panel, player, fillerBefore;
        int fillers;
    };
    for (Case c : {Case{"panel off", false, true, false, 0}, Case{"the player", true, true, false, 1},
                   Case{"not the player", true, false, false, 0}, Case{"one already there", true, true, true, 1}}) {
        SCOPED_TRACE(c.name);
        Game::GameConfig()->UseDebugPanel = c.panel;
        platform::GameObject* character = platform::GameObject::Create(c.name);
        // Waking is put off until the other components are on the object, because the backpack
        // looks for them at that moment.
        character->SetActive(false);
        if (c.player) character->AddComponent<UserUnit>();
        if (c.fillerBefore) character->AddComponent<EditorBackpackFiller>();
        character->AddComponent<BackPackController>();
        character->SetActive(true);
        EXPECT_EQ(character->GetComponents<EditorBackpackFiller>().size(), static_cast<size_t>(c.fillers));
    }
    // The loop leaves the flag on after its last case, so it is switched off again here.
    Game::GameConfig()->UseDebugPanel = false;
}

// An ordinary backpack works as a stack. Wood and stone may lie together, brick may not join them,
// and a kind can be taken out just while it is on top.
TEST_F(BackPackControllerTest, OneFamilyAtATimeAndOnlyTheTopIsReachable) {
    BackPackController* backpack = MakeCarrier("Player", ThingContainerType::UserUnit);
    // On an empty backpack a null kind is simply not found; neither call fails.
    EXPECT_FALSE(backpack->ContainsThing(nullptr));
    EXPECT_EQ(backpack->GetThing(nullptr), nullptr);
    Fill(backpack, wood, 1);
    Fill(backpack, stone, 1);
    EXPECT_FALSE(backpack->CanAddThing(brick)) << "another family";
    // The wood lies under the stone, so it cannot be reached, yet CountOfThings looks through the
    // whole pile and finds it. A null kind counts everything, here 2.
    EXPECT_FALSE(backpack->ContainsThing(wood));
    EXPECT_EQ(backpack->CountOfThings(wood), 1);
    EXPECT_EQ(backpack->CountOfThings(nullptr), 2);
    EXPECT_EQ(backpack->GetThing(wood), nullptr);
    BackPackController::ConfigSet woodOnly{wood};
    // A set of kinds is matched against the top thing as well. A null set stands for any kind, so
    // it matches whatever is on top.
    EXPECT_FALSE(backpack->ContainsAnyThing(woodOnly));
    EXPECT_TRUE(backpack->ContainsAnyThing(nullptr));
    ThingPtr top = backpack->GetThing(stone);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Config(), stone);
    // A thing that is handed out has already left the backpack's transform, and the wood beneath
    // it becomes the reachable top.
    EXPECT_EQ(top->Parent(), nullptr);
    EXPECT_TRUE(backpack->ContainsThing(wood));
}

// A mixed backpack accepts wood and brick together and searches downwards from the newest thing,
// so a match can come out of the middle of the pile.
TEST_F(BackPackControllerTest, MixedBackpackTakesTheNewestMatchAndRelaysThePile) {
    // The last argument makes it mixed; without it the brick would be refused, as in the test
    // above.
    BackPackController* backpack = MakeCarrier("Player", ThingContainerType::UserUnit, false, true);
    Fill(backpack, wood, 1);
    Fill(backpack, brick, 1);
    Fill(backpack, wood, 1);
    ThingPtr third = backpack->MyThings()[2];
    Steps(40);  // all landed
    EXPECT_EQ(backpack->GetThing(wood), third);

    // The pile is wood, brick, wood again, with the new wood at index 2.
    Fill(backpack, wood, 1);
    ThingPtr last = backpack->MyThings()[2];
    Steps(40);
    // GetAnyThingConfig just names the kind that would be taken; GetAnyThing takes it. The brick
    // leaves index 1 and the wood above it moves down from 2 to 1.
    BackPackController::ConfigSet bricks{brick};
    EXPECT_EQ(backpack->GetAnyThingConfig(&bricks), brick);
    EXPECT_EQ(backpack->GetAnyThing(bricks)->Config(), brick);
    EXPECT_EQ(backpack->MyThings()[1], last);
    // No engine step runs in between, so a landed thing is put at its new slot at once.
    ExpectNear(last->LocalPosition(), backpack->GetOffset(1));
}

// The list of estimated kinds applies before anything is held, when no family has been fixed yet
// by the pile itself.
TEST_F(BackPackControllerTest, EstimatedThingsFilterEvenWhenEmpty) {
    BackPackController* backpack = MakeCarrier("Worker", ThingContainerType::Non);
    backpack->SetEstimatedThings(
        std::make_shared<std::vector<const ThingConfig*>>(std::vector<const ThingConfig*>{stone}));
    EXPECT_FALSE(backpack->CanAddThing(wood));
    EXPECT_TRUE(backpack->CanAddThing(stone));
}

// Pins the order of events: a removal is reported before the change, and DestroyAll reports one
// change after all its removals.
TEST_F(BackPackControllerTest, EventsInOrderAndThingsLandInTheirSlots) {
    BackPackController* backpack = MakeCarrier("Player", ThingContainerType::UserUnit);
    std::vector<std::string> order;
    auto a = backpack->OnThingAdded.Subscribe([&](Thing*) { order.push_back("added"); });
    auto r = backpack->OnThingRemoved.Subscribe([&](Thing*) { order.push_back("removed"); });
    auto c = backpack->OnChange.Subscribe([&] { order.push_back("change"); });
    Fill(backpack, wood, 10);
    EXPECT_EQ(backpack->Count(), 10) << "counted before landing";
    Steps(40);
    ThingPtr first = backpack->MyThings()[0];
    ThingPtr tenth = backpack->MyThings()[9];
    EXPECT_EQ(tenth->Parent(), backpack->root.Get());
    // Checks where the tenth thing, at index 9, comes to rest relative to the root: centred, at a
    // height of 0.44.
    ExpectNear(tenth->LocalPosition(), {0, 0.44f, 0});
    order.clear();
    backpack->GetThing(wood);
    backpack->DestroyAll();
    // GetThing gives one removed and one change. DestroyAll then gives nine removed for the things
    // left and a single change, not nine.
    std::vector<std::string> expected{"removed", "change"};
    expected.insert(expected.end(), 9, "removed");
    expected.push_back("change");
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(backpack->IsEmpty());
    // The test still holds a pointer to the first thing, so it can see that DestroyAll destroyed
    // it. The tenth had left the backpack by then and is untouched.
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_FALSE(tenth->IsDestroyed()) << "taken before, not destroyed";
}

// Unlike DestroyAll, ClearOnFinish just lets go of the things: they stay alive and no listener
// hears of it.
TEST_F(BackPackControllerTest, ClearOnFinishEmptiesWithoutEventsOrDestruction) {
    BackPackController* backpack = MakeCarrier("Player", ThingContainerType::UserUnit);
    Fill(backpack, wood, 2);
    ThingPtr first = backpack->MyThings()[0];
    int changes = 0;
    auto c = backpack->OnChange.Subscribe([&] { ++changes; });
    backpack->ClearOnFinish();
    EXPECT_TRUE(backpack->IsEmpty());
    EXPECT_FALSE(first->IsDestroyed());
    EXPECT_EQ(changes, 0);
}

// A record holds one entry per kind with its count, not the order of the pile. Wood, wood, brick,
// wood is stored as wood 3 and brick 1, and comes back as three woods with the brick on top.
TEST_F(BackPackControllerTest, SaveRecordCountsKindsByFirstOccurrenceAndLoadRegroups) {
    // The fifth argument makes the backpack savable; without it UpdateSavableData adds no record,
    // as the end of this test shows.
    BackPackController* backpack = MakeCarrier("Player", ThingContainerType::UserUnit, false, true, true);
    for (ThingConfig* config : {wood, wood, brick, wood})
        Fill(backpack, config, 1);
    EXPECT_EQ(backpack->GetSaveName(), "PlayerBpck");
    EXPECT_EQ(backpack->GetMask(), 128);
    auto record = backpack->GetSaveData();
    ASSERT_TRUE(record->SavedThings);
    ASSERT_EQ(record->SavedThings->size(), 2u);
    EXPECT_EQ((*record->SavedThings)[0].ThingName, wood->Name());
    EXPECT_EQ((*record->SavedThings)[0].Count, 3);
    EXPECT_EQ((*record->SavedThings)[1].ThingName, brick->Name());
    EXPECT_EQ((*record->SavedThings)[1].Count, 1);

    GameSaveData save(false, false, true, false, false, false, false, false, false);
    backpack->UpdateSavableData(save);
    // The first character gives up its name before a second one called Player is made to read the
    // record.
    backpack->gameObject()->SetName("Old");
    record->SavedThings->push_back({"Removed", 4});
    record->SavedThings->push_back({stone->Name(), 0});
    BackPackController* loaded = MakeCarrier("Player", ThingContainerType::UserUnit, false, true, true);
    int changes = 0;
    auto c = loaded->OnChange.Subscribe([&] { ++changes; });
    platform::LogCapture logs;
    loaded->LoadFrom(save);
    EXPECT_EQ(Kinds(loaded), (std::vector<ThingConfig*>{wood, wood, wood, brick}));
    EXPECT_FALSE(logs.Contains("Removed"));
    // Four things are added with one change each, and the load raises a fifth when it is done.
    EXPECT_EQ(changes, 5) << "one per thing, then the load's own";

    BackPackController* notSavable = MakeCarrier("Worker", ThingContainerType::Non);
    notSavable->UpdateSavableData(save);
    EXPECT_FALSE(save.BackPacks->Contains("WorkerBpck"));
}

// Loading is bounded by the free slots, however large the counts in the record are, and the
// surplus is reported in one error for the whole record.
TEST_F(BackPackControllerTest, TamperedRecordMakesNoMoreThanTheFreeSlotsAndLogsOnce) {
    GameSaveData save(false, false, true, false, false, false, false, false, false);
    auto record = std::make_shared<BackPackSaveData>();
    record->SavedThings.emplace();
    record->SavedThings->push_back({brick->Name(), 2});
    for (int i = 0; i < 2000; ++i)
        record->SavedThings->push_back({wood->Name(), 65535});
    save.AddBackPack("PlayerBpck", record);
    BackPackController* loaded = MakeCarrier("Player", ThingContainerType::UserUnit, false, true, true);
    // The stone takes one slot before the load, so 26 of 27 are free: both bricks fit and 24 woods
    // follow.
    Fill(loaded, stone, 1);
    platform::LogCapture logs;
    loaded->LoadFrom(save);
    EXPECT_EQ(loaded->Count(), 27);
    EXPECT_EQ(loaded->CountOfThings(brick), 2);
    EXPECT_EQ(loaded->CountOfThings(wood), 24);
    EXPECT_EQ(logs.Count(platform::LogLevel::Error), 1);
    // The record asks for 2 + 2000 * 65535 = 131070002 things. Less the 26 that fit, 131069976 are
    // left over.
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "131069976 things"));
}

}  // namespace

namespace {

// The save controller's instance that holds the backpacks section.
GameSaveData& BackpacksInstance(BackPackController* backpack) {
    return *Game::SavesController()->GetSpecificData(backpack->GetMask());
}

// Takes the whole route through the save controller: a change marks the backpack as waiting,
// AutoSave writes it and clears the mark, and a new backpack reads the record when it starts.
TEST_F(BackPackControllerTest, SavableBackpackMarksItselfAndComesBackThroughTheSaveFiles) {
    Game::SavesController()->Load();
    BackPackController* backpack = MakeCarrier("Player", ThingContainerType::UserUnit, false, true, true);
    BackPackController* worker = MakeCarrier("Worker", ThingContainerType::Non, false, true);
    // The backpacks start in this step, before the things are added.
    engine.Step(0.02);
    for (ThingConfig* config : {wood, brick, wood})
        Fill(backpack, config, 1);
    Fill(worker, stone, 2);
    GameSaveData& data = BackpacksInstance(backpack);
    EXPECT_TRUE(data.WaitedSavers.Contains("PlayerBpck"));
    EXPECT_FALSE(data.WaitedSavers.Contains("WorkerBpck")) << "a backpack that is not savable never marks itself";
    Game::SavesController()->AutoSave(data);
    EXPECT_TRUE(data.WaitedSavers.Empty());

    // A restart: the instances are read back from their files and the same character starts again.
    backpack->gameObject()->SetName("Gone");
    // The instance is looked up again after this Load instead of using the earlier reference.
    Game::SavesController()->Load();
    BackPackController* restarted = MakeCarrier("Player", ThingContainerType::UserUnit, false, true, true);
    // Has the same name as the restarted backpack and differs just in not being savable, so it
    // stays empty although a record with its name exists.
    BackPackController* notSavable = MakeCarrier("Player", ThingContainerType::UserUnit, false, true, false);
    EXPECT_TRUE(restarted->IsEmpty()) << "the record is loaded when the backpack starts";
    engine.Step(0.02);
    EXPECT_EQ(Kinds(restarted), (std::vector<ThingConfig*>{wood, wood, brick}));
    EXPECT_TRUE(notSavable->IsEmpty());
    EXPECT_TRUE(BackpacksInstance(restarted).WaitedSavers.Contains("PlayerBpck")) << "a loaded backpack is marked";
}

// Picking and placing are allowed while the character stands still. An input of 1e-6 counts as
// none, while -0.3 sideways counts as movement, and a character without a movement component
// counts as standing.
TEST_F(BackPackControllerTest, StandingStillFollowsTheMovementInput) {
    struct Case {
        const char* what;
        bool walks;
        platform::Vector3 input;
        bool still;
    };
    for (const Case& c : {Case{"no movement", false, {0, 0, 0}, true}, Case{"no input", true, {0, 0, 0}, true},
                          Case{"tiny input", true, {1e-6f, 0, 0}, true}, Case{"input", true, {0, 0, 1}, false},
                          Case{"sideways", true, {-0.3f, 0, 0}, false}}) {
        BackPackController* backpack = MakeCarrier(c.what, ThingContainerType::UserUnit, false, false, false, c.walks);
        // The case that does not walk has no PlayerMovement, so there is no input to set.
        if (auto* movement = backpack->GetComponent<PlayerMovement>()) movement->SetInputDirection(c.input);
        EXPECT_EQ(backpack->CanPick(), c.still) << c.what;
        EXPECT_EQ(backpack->CanPlace(), c.still) << c.what;
        EXPECT_EQ(backpack->IsMove(), !c.still) << c.what;
    }
}

}  // namespace
