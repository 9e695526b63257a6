/*
 * Checks three triggers that work on a carrier's backpack: one fills it at a steady pace, one
 * throws the player's things away ever faster, and one takes a single thing and keeps it. The
 * tests call OnTriggerEnter and OnTriggerExit themselves with the carrier's collider, so no bodies
 * have to overlap. Time then runs in small steps while changes in the backpack's count show the
 * pace.
 */
#include "economy/DropsFixture.h"
#include "economy/triggers/ColoringTrigger.h"
#include "economy/triggers/SpawnTrigger.h"
#include "economy/triggers/TrashCanTrigger.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "player/units/UserUnit.h"

#include <vector>

namespace {

using platform::Vector3;

class ThingTriggersTest : public DropsFixture {
protected:
    // Measured pauses are whole multiples of this step, which is why the checks allow one and a
    // half or two steps of error.
    static constexpr double DT = 0.01;

    // A carrier whose collider a trigger is told about; the player's has a unit and a movement.
    platform::Collider* Character(const std::string& name, bool player) {
        BackPackController* backpack = MakeCarrier(
            name, player ? ThingContainerType::UserUnit : ThingContainerType::Non, false, false, false, player);
        if (player) backpack->gameObject()->AddComponent<UserUnit>();
        // The collider sits on the same object as the backpack, so Pack can get from one to the
        // other.
        return backpack->gameObject()->AddComponent<platform::BoxCollider>();
    }
    static BackPackController* Pack(platform::Collider* character) {
        return character->GetComponent<BackPackController>();
    }
    // Things are added in call order, so the kind filled last lies on top; the coloring test
    // relies on this.
    void Fill(platform::Collider* character, ThingConfig* kind, int count) {
        for (int i = 0; i < count; ++i)
            Pack(character)->AddThing(Make(kind), false);
    }
    template <class T>
    static T* Trigger(const char* name) {
        return platform::GameObject::Create(name)->AddComponent<T>();
    }
    // Steps until the count changes or the time is up; the seconds it took.
    double UntilCountChanges(BackPackController* backpack, double limit = 1) {
        const int before = backpack->Count();
        double t = 0;
        // Either direction counts as a change. When nothing changes the result is about the limit,
        // which callers notice because it is far from the pause they expect.
        while (backpack->Count() == before && t < limit) {
            engine.Step(DT);
            t += DT;
        }
        return t;
    }
};

TEST_F(ThingTriggersTest, ASpawnTriggerFillsTheBackpackOneThingPerPauseWhileTheCharacterStaysInside) {
    auto* spawn = Trigger<SpawnTrigger>("Spawn");
    spawn->thingToSpawn = wood;
    platform::Collider* player = Character("Player", true);
    BackPackController* backpack = Pack(player);

    spawn->OnTriggerEnter(player);
    Steps(1, DT);
    EXPECT_EQ(backpack->Count(), 1) << "the first thing at once";
    EXPECT_NEAR(UntilCountChanges(backpack), SpawnTrigger::SPAWN_DELAY, 2 * DT);
    spawn->OnTriggerEnter(player);  // a second entry keeps the pace
    Steps(1, DT);
    const int afterReentry = backpack->Count();
    // One step of the pause is already gone, which the tolerance covers. A second spawning run
    // beside the first would shorten this wait.
    EXPECT_NEAR(UntilCountChanges(backpack), SpawnTrigger::SPAWN_DELAY, 2 * DT);
    // Catches two things added in the same frame, which the timing alone would miss.
    EXPECT_EQ(backpack->Count(), afterReentry + 1);

    platform::Collider* bystander = platform::GameObject::Create("Stone")->AddComponent<platform::BoxCollider>();
    spawn->OnTriggerEnter(bystander);
    // The leaving bystander must not clear the backpack of the player who is still inside.
    spawn->OnTriggerExit(bystander);
    EXPECT_EQ(spawn->CurrentBackPack(), backpack) << "objects without a backpack change nothing";

    // Leaves time for about 30 things, so the check below needs a capacity that can be filled
    // within that.
    Steps(static_cast<int>(30 * SpawnTrigger::SPAWN_DELAY / DT), DT);
    EXPECT_EQ(backpack->Count(), backpack->MaxThingsCount()) << "full, and no more";
    backpack->GetThing(nullptr);
    // An upper bound only, because part of the current pause may have run before the room was
    // made.
    EXPECT_LE(UntilCountChanges(backpack), SpawnTrigger::SPAWN_DELAY + 2 * DT) << "room again";
    EXPECT_TRUE(backpack->IsFull());

    // Makes room for one thing first, so the count staying one short is due to the exit and not to
    // a full backpack.
    backpack->GetThing(nullptr);
    spawn->OnTriggerExit(player);
    Steps(100, DT);
    EXPECT_EQ(backpack->Count(), backpack->MaxThingsCount() - 1) << "nothing after leaving";
}

TEST_F(ThingTriggersTest, ASpawnTriggerOfAnotherFamilyAddsNothing) {
    auto* spawn = Trigger<SpawnTrigger>("Spawn");
    spawn->thingToSpawn = brick;
    platform::Collider* worker = Character("Worker", false);
    // The wood goes in first, so the brick meets a backpack that already holds another family.
    Fill(worker, wood, 2);
    spawn->OnTriggerEnter(worker);
    Steps(100, DT);
    EXPECT_EQ(Pack(worker)->Count(), 2);
    EXPECT_EQ(Pack(worker)->CountOfThings(brick), 0);
}

TEST_F(ThingTriggersTest, TrashCanPausesShrinkByStage) {
    auto* trash = Trigger<TrashCanTrigger>("Trash");
    struct Case {
        int thrown;
        float pause;
    };
    // The counts sit on both sides of each border: up to 10 thrown things the pause is 0.1 s, from
    // 11 to 18 it is 0.07 s, and from 19 on it stays at 0.045 s.
    for (Case c : {Case{0, 0.1f}, Case{1, 0.1f}, Case{10, 0.1f}, Case{11, 0.07f}, Case{18, 0.07f}, Case{19, 0.045f},
                   Case{25, 0.045f}, Case{90, 0.045f}}) {
        EXPECT_FLOAT_EQ(trash->DropSpeedAfter(c.thrown), c.pause) << c.thrown << " thrown";
    }
    // Twelve thrown things belong to the second stage, but the list has one entry, so the index
    // has to stop at the last one.
    trash->thingsSpeedCoefficients = {0.2f};
    EXPECT_FLOAT_EQ(trash->DropSpeedAfter(12), 0.2f) << "fewer pauses than stages: the last one stands";
}

TEST_F(ThingTriggersTest, TheTrashCanThrowsOnlyWhileThePlayerStandsAndStartsSlowAgainOnEachVisit) {
    auto* trash = Trigger<TrashCanTrigger>("Trash");
    platform::Collider* worker = Character("Worker", false);
    Fill(worker, wood, 3);
    trash->OnTriggerEnter(worker);
    Steps(50, DT);
    EXPECT_EQ(Pack(worker)->Count(), 3) << "only the player's things go";

    platform::Collider* player = Character("Player", true);
    BackPackController* backpack = Pack(player);
    Fill(player, wood, 27);
    auto* movement = player->GetComponent<PlayerMovement>();
    movement->SetInputDirection(Vector3(1, 0, 0));
    trash->OnTriggerEnter(player);
    Steps(50, DT);
    EXPECT_EQ(backpack->Count(), 27) << "nothing while walking";

    movement->SetInputDirection(Vector3(0));
    // Keeps hold of the thing that goes first, so its destruction can be checked after it has left
    // the backpack.
    ThingPtr top = backpack->MyThings().back();
    Steps(1, DT);
    EXPECT_EQ(backpack->Count(), 26);
    std::vector<double> pauses;
    // Going from 26 to 5 things gives 21 pauses. The entry at index i is the wait after throw i +
    // 1, so index 10 follows the 11th throw and is the first to show the shorter pause.
    while (backpack->Count() > 5)
        pauses.push_back(UntilCountChanges(backpack));
    ASSERT_GE(pauses.size(), 21u);
    EXPECT_NEAR(pauses[0], 0.1, 1.5 * DT) << "after the 1st";
    EXPECT_NEAR(pauses[9], 0.1, 1.5 * DT) << "after the 10th";
    EXPECT_NEAR(pauses[10], 0.07, 1.5 * DT) << "after the 11th";
    EXPECT_NEAR(pauses[19], 0.045, 1.5 * DT) << "after the 20th";
    EXPECT_TRUE(top->IsDestroyed()) << "thrown things are gone once they have flown in";
    // 27 things less the 5 that remain.
    EXPECT_EQ(trash->DroppedThingsCount(), 22);

    trash->OnTriggerExit(player);
    // The count drives the pace, so leaving has to reset it; 22 thrown things would otherwise
    // start the next visit at 0.045 s.
    EXPECT_EQ(trash->DroppedThingsCount(), 0);
    Steps(50, DT);
    EXPECT_EQ(backpack->Count(), 5) << "nothing after leaving";
    trash->OnTriggerEnter(player);
    // The first throw of the new visit happens in this step, so the wait measured next is the
    // pause after one thrown thing.
    Steps(1, DT);
    EXPECT_NEAR(UntilCountChanges(backpack), 0.1, 1.5 * DT) << "a new visit starts slow";
}

TEST_F(ThingTriggersTest, AColoringTriggerTakesOneThingOfItsKindOnceAndKeepsIt) {
    auto* stand = Trigger<ColoringTrigger>("Stand");
    stand->targetThing = wood;
    platform::Collider* carrier = Character("Carrier", false);
    Fill(carrier, wood, 1);
    // The stone goes in after the wood and covers it, so the stand finds the wrong kind on top and
    // takes nothing.
    Fill(carrier, stone, 1);
    stand->OnTriggerEnter(carrier);
    EXPECT_TRUE(stand->IsNeedOne()) << "wood is not on top";
    EXPECT_EQ(Pack(carrier)->Count(), 2);

    platform::Collider* empty = platform::GameObject::Create("NoPack")->AddComponent<platform::BoxCollider>();
    stand->OnTriggerEnter(empty);
    EXPECT_TRUE(stand->IsNeedOne());

    Pack(carrier)->GetThing(stone);
    stand->OnTriggerEnter(carrier);
    EXPECT_FALSE(stand->IsNeedOne());
    EXPECT_TRUE(Pack(carrier)->IsEmpty());
    ASSERT_TRUE(stand->KeptThing());
    // Gives the taken thing a second to reach the stand before its parent and position are
    // checked.
    Steps(100, DT);
    EXPECT_EQ(stand->KeptThing()->Parent(), stand->transform());
    ExpectNear(stand->KeptThing()->Position(), stand->transform()->position());

    // The carrier now offers a fitting thing on top, so a refusal can come only from the stand
    // having its one already.
    Fill(carrier, wood, 1);
    stand->OnTriggerEnter(carrier);
    EXPECT_EQ(Pack(carrier)->Count(), 1) << "one, once";
}

}  // namespace
