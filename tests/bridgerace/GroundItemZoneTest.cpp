/*
 * Checks the floor from which racers collect things: how its slots are shared out among the kinds,
 * how a taken thing comes back, what becomes of dropped things, and the lookups made for the bots.
 * Floor builds the scene in the order the code needs, with the bridges and the zone first, then
 * the controller, then one engine step in which the zone fills. A slot's kind and the thing lying
 * in it are separate, so the tests compare CountOf, the slots set aside for a kind, with Filled,
 * those that hold a thing now.
 */
#include <gtest/gtest.h>

#include "RaceFixture.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

using platform::Vector3;

namespace {

// A floor of 10 slots (5 by 2) at the origin, a bridge out of it and the floor controller, made as a scene
// makes them: every object exists before the controller wakes.
class GroundItemZoneTest : public RaceFixture {
protected:
    GroundItemZone* Floor(std::vector<GroundItemZone::StartSpawnInfo> spawns,
                          std::vector<BridgeController*> enter = {}) {
        controllerObject = platform::GameObject::Create("GroundItems");
        // Kept inactive until the zone and its bridges exist, so that the controller finds them
        // when it wakes.
        controllerObject->SetActive(false);
        controller = controllerObject->AddComponent<GroundItemController>();
        controller->universalThing = neutral;
        exit = MakeBridge({2, 0, 5});
        GroundItemZone* zone = MakeZone({0, 0, 0}, 5, 2, std::move(spawns), std::move(enter));
        // MakeZone has already activated the zone, but it starts in the engine step below, so the
        // exit bridge is in place by then.
        zone->exitBridges.emplace_back(exit);
        controllerObject->SetActive(true);
        engine.Step(DT);  // the zones fill when they start
        return zone;
    }

    platform::GameObject* controllerObject = nullptr;
    GroundItemController* controller = nullptr;
    BridgeController* exit = nullptr;
};

struct StartCase {
    const char* name;
    float redShare, blueShare;
    int reds, blues, free;
};

class StartFillingCases : public GroundItemZoneTest, public testing::WithParamInterface<StartCase> {};

TEST_P(StartFillingCases, FillsWholeSharesInOrderAndStopsWhenTheSlotsRunOut) {
    const StartCase& c = GetParam();
    GroundItemZone* zone = Floor({{c.redShare, red}, {c.blueShare, blue}});
    // Every expected number below is a share of these 10 slots, so the test stops here if the
    // floor has another size.
    ASSERT_EQ(zone->AllPositions().size(), 10u);
    EXPECT_EQ(zone->CountOf(red), c.reds);
    EXPECT_EQ(Filled(zone, red), c.reds);
    EXPECT_EQ(zone->CountOf(blue), c.blues);
    EXPECT_EQ(Free(zone), c.free);
}

// Only whole slots count: 0.19 of 10 gives 1 and 0.39 gives 3, leaving 6 free. In the last case
// red takes 8 first, so blue gets the 2 that remain instead of 5.
INSTANTIATE_TEST_SUITE_P(Table, StartFillingCases,
                         testing::Values(StartCase{"Shares", 0.5f, 0.3f, 5, 3, 2},
                                         StartCase{"WholePartOnly", 0.19f, 0.39f, 1, 3, 6},
                                         StartCase{"RunsOut", 0.8f, 0.5f, 8, 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GroundItemZoneTest, ARacerArrivingOverABridgeGetsItsShareAndTheOtherWayInCloses) {
    // With 10 steps, the bridges run from z = -12 to z = -3 and end short of the floor.
    BridgeController* a = MakeBridge({0, 0, -12});
    BridgeController* b = MakeBridge({4, 0, -12});
    GroundItemZone* zone = Floor({{0.5f, red}}, {a, b});
    BackPackController* greenRacer = MakeRacer("Green", green, {0, 0, 0});
    BackPackController* redRacer = MakeRacer("Red", red, {1, 0, 0});

    // Closing an entry bridge for a racer is how the zone learns that this racer has arrived.
    // Green had no slots until now and takes 2 of the 5 free ones.
    a->CloseFor(greenRacer);
    EXPECT_EQ(zone->CountOf(green), 2) << "a fifth of 10 slots";
    EXPECT_EQ(Filled(zone, green), 2);
    EXPECT_TRUE(b->IsClosedFor(greenRacer)) << "a zone is entered by one bridge only";
    auto* count = greenRacer->GetComponent<BridgeCharacterZoneIdentificator>();
    EXPECT_EQ(count->ActiveZone(), zone);
    EXPECT_EQ(count->ActiveZoneId(), 1);

    // Red was given 5 slots at the start, so its racer's arrival must not add a second share.
    a->CloseFor(redRacer);
    EXPECT_EQ(zone->CountOf(red), 5) << "its kind has its share already";
    EXPECT_EQ(redRacer->GetComponent<BridgeCharacterZoneIdentificator>()->ActiveZoneId(), 1);
    EXPECT_EQ(count->ActiveZoneId(), 1) << "counted once";
}

TEST_F(GroundItemZoneTest, ATakenThingComesBackOnceItBecomesAStep) {
    GroundItemZone* zone = Floor({{0.5f, red}, {0.3f, blue}});
    BackPackController* racer = MakeRacer("Red", red, {2.5f, 0, 1});
    engine.Step(DT);
    // How many things are in reach depends on which slots red was given, so the number is read
    // here and the checks below are relative to it.
    const int taken = racer->Count();
    ASSERT_GT(taken, 0);
    EXPECT_EQ(racer->CountOfThings(red), taken) << "its own kind only";
    EXPECT_EQ(Filled(zone, red), 5 - taken) << "the slots stay empty while it carries them";
    EXPECT_EQ(Filled(zone, blue), 3);

    // Puts the racer at x = 2, z = 4.6, just short of the exit bridge's first step at z = 5.
    Place(racer, 4.6f, 2);
    Enter(exit, racer);  // the first step goes down as it walks on
    ASSERT_EQ(exit->TotalThingsCount(), 1);
    // If the racer took 2, the filled red slots go from 3 to 4 when the first step is laid, while
    // the slots set aside for red stay at 5.
    EXPECT_EQ(Filled(zone, red), 5 - taken + 1) << "one back in an empty slot of its kind";
    EXPECT_EQ(zone->CountOf(red), 5);
}

TEST_F(GroundItemZoneTest, LostThingsLandAsNeutralAndTurnIntoTheTakersKind) {
    Floor({});
    BackPackController* loser = MakeRacer("Red", red, {10, 0, 10});
    Give(loser, red, 6);
    // Without the lock the loser could pick its own things up again before they are counted.
    loser->GetComponent<GroundItemPickUpUnit>()->PickUpLocktime = 1000;  // as a stun does
    while (!loser->IsEmpty())
        controller->DropThing(loser->GetAnyThing(nullptr));
    ASSERT_EQ(controller->DropedItems().size(), 6u);
    Steps(50, DT);  // the flights land
    for (const ThingPtr& thing : controller->DropedItems()) {
        EXPECT_EQ(thing->Config(), neutral);
        EXPECT_LE(std::abs(thing->Position().x - 10), 3.0f);
        EXPECT_LE(std::abs(thing->Position().z - 10), 3.0f);
        EXPECT_NEAR(thing->Position().y, 0.4f, 1e-4f);
        EXPECT_NEAR(thing->LocalScale().x, 0.75f, 1e-4f);
    }

    // Standing on one of the dropped things makes sure that at least one is in the taker's reach.
    const Vector3 at = controller->DropedItems().front()->Position();
    BackPackController* taker = MakeRacer("Blue", blue, {at.x, 0, at.z});
    auto* reach = taker->GetComponent<GroundItemPickUpUnit>();
    reach->PickUpLocktime = platform::Time::time() + 1;
    // 0.2 s, still inside the 1 s lock; the next 50 steps bring it to 1.2 s.
    Steps(10, DT);
    EXPECT_EQ(taker->Count(), 0) << "locked";
    Steps(50, DT);
    ASSERT_GT(taker->Count(), 0);
    EXPECT_EQ(taker->CountOfThings(blue), taker->Count()) << "neutral things become the taker's kind";
    // Each thing taken leaves the dropped list: a taker holding 2 leaves 4 there.
    EXPECT_EQ(controller->DropedItems().size(), 6u - static_cast<size_t>(taker->Count()));
}

TEST_F(GroundItemZoneTest, HandingAKindOverRefillsItsSlotsWithTheOther) {
    GroundItemZone* zone = Floor({{0.3f, red}, {0.3f, blue}});
    controller->ReplaceAll(blue, red);
    EXPECT_EQ(zone->CountOf(blue), 0);
    EXPECT_EQ(zone->CountOf(red), 6);
    EXPECT_EQ(Filled(zone, red), 6);
    // Free slots have a null kind too. If null were matched like any other kind, the 4 free slots
    // would turn red and the count would be 10 instead of 6.
    controller->ReplaceAll(nullptr, red);
    EXPECT_EQ(zone->CountOf(red), 6);
}

TEST_F(GroundItemZoneTest, QueriesForTheBots) {
    GroundItemZone* zone = Floor({{0.5f, red}});
    const Vector3 corner{0, 0, 0};
    auto closest = zone->GetClosestThingInfo(red, corner);
    ASSERT_TRUE(closest.has_value());
    for (const auto& slot : zone->AllPositions()) {
        // Only slots that are red and hold a thing compete; an empty or foreign slot may well be
        // nearer.
        if (slot.TargetThing != red || !slot.CurrentThing) continue;
        EXPECT_LE(glm::distance(zone->Slot(*closest).Position, corner), glm::distance(slot.Position, corner));
    }
    auto any = zone->GetRandomThingInfo(red);
    ASSERT_TRUE(any.has_value());
    EXPECT_EQ(zone->Slot(*any).TargetThing, red);
    // No slot belongs to blue, so both lookups must come back empty instead of naming a slot.
    EXPECT_FALSE(zone->GetClosestThingInfo(blue, corner).has_value());
    EXPECT_FALSE(zone->GetRandomThingInfo(blue).has_value());
    // The point lies inside the floor, where the distance is 0.
    EXPECT_FLOAT_EQ(zone->GetClosestDistance({0.5f, 0, 0.5f}), 0);
}

}  // namespace
