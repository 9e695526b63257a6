/*
 * Exercises single mining objects, composites of several, the durability that wears under them,
 * the visuals that follow it and the trigger that gives things to a bystander. A hit takes one
 * point of durability and puts drops on the ground, while RemoveCount wears without dropping, so
 * the tests compare health with the number of things lying about. Objects are mostly configured
 * while inactive and then switched on, since the components read their settings as they wake.
 * Animations, flights and timed giving advance only through engine steps.
 */
#include <gtest/gtest.h>

#include "economy/DropsFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "player/combat/HealthExtensions.h"
#include "world/mining/CompoziteMiningObject.h"
#include "world/mining/DestroyableSpawnTrigger.h"
#include "world/mining/DestructionVisualProgressive.h"
#include "world/mining/Durability.h"
#include "world/mining/DurabilityVisual.h"
#include "world/mining/MiningObject.h"
#include "world/mining/MiningUnit.h"

#include <string>
#include <vector>

namespace {

using platform::Vector3;

class MiningObjectsTest : public DropsFixture {
protected:
    void SetUp() override {
        DropsFixture::SetUp();
        ground = MakeGround();
    }
    // An object of a kind with the given durability (none for 0), awake.
    MiningObject* MakeObject(ThingConfig* kind, int durability, const Vector3& at = Vector3(0),
                             platform::Transform* parent = nullptr, const std::string& name = "Object") {
        auto* go = platform::GameObject::Create(name);
        // Kept inactive while the durability, kind and parent are filled in, so that the
        // components first wake with their final settings.
        go->SetActive(false);
        if (parent) go->transform()->SetParent(parent);
        go->transform()->SetPosition(at);
        if (durability != 0) go->AddComponent<Durability>()->maxDurability = durability;
        auto* object = go->AddComponent<MiningObject>();
        object->thingToSpawn = kind;
        go->SetActive(true);
        return object;
    }
    MiningUnit* MakeUnit(const Vector3& at) {
        auto* go = platform::GameObject::Create("Miner");
        go->transform()->SetPosition(at);
        return go->AddComponent<MiningUnit>();
    }
    // Counts what lies on the ground across the whole test, so a later check includes the drops of
    // earlier hits.
    int Dropped() const { return static_cast<int>(ground->ObservableThings().size()); }

    DropItemController* ground = nullptr;
};

// Every hit drops the multiplier's count but costs one point; reach is three-dimensional and inclusive.
TEST_F(MiningObjectsTest, AHitDropsTheMultipliersCountAndCostsOnePoint) {
    MiningObject* rock = MakeObject(stone, 3, {0, 0, 0});
    MiningUnit* near = MakeUnit({0, 2, 0});       // exactly 2 above
    MiningUnit* far = MakeUnit({1.5f, 1.5f, 0});  // 2.12 away, though 1.5 on the ground
    EXPECT_FALSE(rock->Mine(far, 5, 2, Vector3(0)).Successes);
    EXPECT_FALSE(rock->GetNearest(far->transform()->position(), 2).Successes);
    // Shifting by -1.5 along x cancels the horizontal gap and leaves only the 1.5 of height, which
    // is within the reach of 2. This hit takes the first of the three points.
    EXPECT_TRUE(rock->Mine(far, 5, 2, Vector3(-1.5f, 0, 0)).Successes) << "the offset moves where reach starts";
    EXPECT_EQ(rock->Durability()->CurrentHealth(), 2);

    int changes = 0;
    // Subscribed after the first successful hit, so two changes are expected below although three
    // hits land in total. The drops are not reset, hence 3 hits of 5 make 15.
    auto sub = rock->OnChange().Subscribe([&](IMiningObject*) { ++changes; });
    for (int hit = 0; hit < 2; ++hit) {
        const MiningResult result = rock->Mine(near, 5, 2, Vector3(0));
        ASSERT_TRUE(result.Successes) << "hit " << hit;
        EXPECT_EQ(result.SpawnedCount, 5);
        EXPECT_EQ(result.ThingConfig, stone);
        EXPECT_EQ(result.BlockPosition, Vector3(0));
    }
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Dropped(), 15);
    EXPECT_FALSE(rock->CanMine());
    EXPECT_FALSE(rock->Mine(near, 5, 2, Vector3(0)).Successes) << "a worn-out object yields nothing";
    EXPECT_FALSE(rock->GetNearest({0, 0, 0}, 2).Successes);
    EXPECT_EQ(Dropped(), 15);
    // The drops land on a circle of radius 2 round the object, half a unit up.
    for (int i = 0; i < 60; ++i)
        engine.Step(0.05);
    // Three seconds of steps have passed, enough for the drops to settle. The rock stands at the
    // origin, so the length of x and z is the distance from it.
    for (const auto& tracked : ground->ObservableThings()) {
        const Vector3 p = tracked.Thing->Position();
        EXPECT_NEAR(p.y, 0.5f, 1e-4f);
        EXPECT_NEAR(std::hypot(p.x, p.z), 2, 1e-3f);
    }
}

TEST_F(MiningObjectsTest, RemoveCountWearsWithoutDropping) {
    struct Case {
        ThingConfig* asked;
        int durability, maxCount, removed, left;
    };
    // Asking for 10 of 4 takes the 4 that are left, asking for another kind takes nothing, and
    // asking for 3 of 4 leaves 1. The miner may be null here.
    for (const Case& c : {Case{stone, 4, 10, 4, 0}, Case{wood, 4, 10, 0, 4}, Case{stone, 4, 3, 3, 1}}) {
        MiningObject* rock = MakeObject(stone, c.durability);
        EXPECT_EQ(rock->RemoveCount(nullptr, c.asked, c.maxCount), c.removed);
        EXPECT_EQ(rock->Durability()->CurrentHealth(), c.left);
        EXPECT_EQ(rock->CanMine(), c.left > 0);
    }
    // Seven points were worn off over the three cases, and none of them became a drop.
    EXPECT_EQ(Dropped(), 0);
}

TEST_F(MiningObjectsTest, DurabilityReportsTheChangeAsItHappened) {
    auto* go = platform::GameObject::Create("Box");
    auto* durability = go->AddComponent<Durability>();
    durability->SetMaxHealth(10);
    HealthExtensions::SetHealth(durability, 7, nullptr);
    std::vector<HealthChangeEvent> events;
    auto sub = durability->OnChangeHealth().Subscribe([&](const HealthChangeEvent& e) { events.push_back(e); });
    // The event carries the health actually lost: 10 points of damage on a health of 7 give a
    // change of -7, not -10.
    const HealthChangeEvent hit = HealthExtensions::DoDamage(durability, 10, go);
    EXPECT_EQ(hit.EventType, HealthChangeEvent::HealthChangeEventType::Damage);
    EXPECT_EQ(hit.StartHealth, 7);
    EXPECT_EQ(hit.HealthChange, -7);
    EXPECT_EQ(hit.Target, durability);
    EXPECT_EQ(hit.Actor, go);
    EXPECT_FALSE(durability->IsAlive());
    HealthExtensions::SetHealth(durability, 25, nullptr);
    EXPECT_EQ(durability->CurrentHealth(), 10) << "clamped to the maximum";
    durability->SetMaxHealth(4);
    EXPECT_EQ(durability->CurrentHealth(), 4) << "a lower maximum re-clamps";
    // The three events are the damage, the set that was clamped to 10, and the lowered maximum,
    // which is reported as a Set of 4 - 10 = -6. The calls before the subscription are not among
    // them.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events.back().EventType, HealthChangeEvent::HealthChangeEventType::Set);
    EXPECT_EQ(events.back().HealthChange, -6);
}

TEST_F(MiningObjectsTest, ADurabilityOfZeroOrBelowIsLoggedAndTheObjectIsInert) {
    for (int bad : {0, -3}) {
        platform::LogCapture logs;
        auto* go = platform::GameObject::Create("Broken");
        go->SetActive(false);
        // MakeObject adds no Durability at all for 0, so the component is added by hand here to
        // get one with an invalid maximum. The log capture has to exist before the object is
        // switched on, because the message is written then.
        go->AddComponent<Durability>()->maxDurability = bad;
        auto* object = go->AddComponent<MiningObject>();
        object->thingToSpawn = stone;
        go->SetActive(true);
        EXPECT_TRUE(logs.Contains("Durability of Broken is " + std::to_string(bad))) << bad;
        EXPECT_FALSE(object->CanMine());
        EXPECT_FALSE(object->Mine(MakeUnit(Vector3(0)), 1, 2, Vector3(0)).Successes);
    }
    EXPECT_EQ(Dropped(), 0);
}

// Parts go nearest first, the earlier part on a tie; a worn-out part is destroyed and the last one ends the object.
TEST_F(MiningObjectsTest, ACompositeIsMinedPartByPartNearestFirst) {
    auto* tree = platform::GameObject::Create("Tree");
    // The tree stays inactive until all three parts hang under it, so that the composite finds
    // them when it wakes. Their order of creation decides ties later on.
    tree->SetActive(false);
    auto* composite = tree->AddComponent<CompoziteMiningObject>();
    MiningObject* crown = MakeObject(wood, 2, {0, 0, 0}, tree->transform(), "Crown");
    MiningObject* trunk = MakeObject(wood, 1, {0, 0, 0}, tree->transform(), "Trunk");
    MiningObject* stoneCore = MakeObject(stone, 1, {3, 0, 0}, tree->transform(), "Core");
    tree->SetActive(true);
    EXPECT_EQ(composite->ActiveCount(), 3);
    EXPECT_EQ(composite->ExpectedThings(), (std::unordered_set<ThingConfig*>{wood, stone}));

    int changes = 0;
    auto sub = composite->OnChange().Subscribe([&](IMiningObject*) { ++changes; });
    // From x = 1 the crown and the trunk are both 1 away and the core is 2 away. The crown
    // therefore takes the first two hits and the trunk the third.
    MiningUnit* unit = MakeUnit({1, 0, 0});
    EXPECT_EQ(composite->GetClosestObject({1, 0, 0}), crown);
    composite->Mine(unit, 1, 2, Vector3(0));
    composite->Mine(unit, 1, 2, Vector3(0));
    // The first hit only wore the crown from 2 to 1 and raised nothing on the composite; the
    // second one finished the part and raised the change.
    EXPECT_EQ(changes, 1) << "the crown is gone";
    EXPECT_EQ(composite->GetClosestObject({1, 0, 0}), trunk);
    composite->Mine(unit, 1, 2, Vector3(0));
    EXPECT_EQ(composite->ActiveCount(), 1);
    EXPECT_EQ(composite->GetClosestObject({1, 0, 0}), stoneCore);
    // The core lies at exactly the reach of 2, which still counts.
    EXPECT_EQ(composite->GetNearest({1, 0, 0}, 2).ThingConfig, stone);
    // Lets the destruction of the worn-out parts complete before they are looked up by name.
    engine.Step(0.1);
    EXPECT_EQ(platform::Scene::Find("Crown"), nullptr);
    EXPECT_EQ(platform::Scene::Find("Trunk"), nullptr);

    // Five are asked for, but the core has a single point. Losing it leaves no active part, so the
    // composite can't be mined even with a reach of 10. The 3 drops are the two crown hits and the
    // trunk hit; this removal adds none.
    EXPECT_EQ(composite->RemoveCount(nullptr, stone, 5), 1);
    EXPECT_FALSE(composite->CanMine());
    EXPECT_FALSE(composite->Mine(unit, 1, 10, Vector3(0)).Successes);
    EXPECT_EQ(Dropped(), 3);
}

// Four parts of a maximum of 100: the last part vanishes at 76 or less, the next at 51, 26 and 1.
TEST_F(MiningObjectsTest, DurabilityVisualHidesThePartsLastFirst) {
    auto* go = platform::GameObject::Create("Crystal");
    go->SetActive(false);
    // The maximum is left at its default, and the thresholds below rely on that being 100.
    auto* durability = go->AddComponent<Durability>();
    auto* visual = go->AddComponent<DurabilityVisual>();
    std::vector<platform::GameObject*> parts;
    for (int i = 0; i < 4; ++i) {
        parts.push_back(platform::GameObject::Create("Shard" + std::to_string(i)));
        parts.back()->transform()->SetParent(go->transform());
        visual->visuals.emplace_back(parts.back());
    }
    go->SetActive(true);
    engine.Step(0.1);
    struct Case {
        int durability;
        std::vector<bool> shown;
    };
    // The cases run on the same object, so each starts from the state the one before it left. The
    // last goes from 1 back up to 60, which must bring three hidden parts back, as 60 lies between
    // 51 and 76.
    const Case cases[] = {{100, {true, true, true, true}},   {77, {true, true, true, true}},
                          {76, {true, true, true, false}},   {51, {true, true, false, false}},
                          {26, {true, false, false, false}}, {2, {true, false, false, false}},
                          {1, {false, false, false, false}}, {60, {true, true, true, false}}};
    for (const Case& c : cases) {
        HealthExtensions::SetHealth(durability, c.durability, nullptr);
        for (int i = 0; i < 40; ++i)
            engine.Step(0.05);  // the shrinks and wobbles end
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(parts[i]->activeSelf(), c.shown[i]) << "durability " << c.durability << " part " << i;
            if (c.shown[i]) {
                // A part that was hidden and shown again has to return to full size, not stay at
                // the scale its shrinking ended with.
                EXPECT_NEAR(parts[i]->transform()->localScale().x, 1, 1e-3f);
            }
        }
    }
}

TEST_F(MiningObjectsTest, DestructionVisualShowsTheModelOfTheRemainingShare) {
    auto* go = platform::GameObject::Create("Rock");
    go->SetActive(false);
    auto* durability = go->AddComponent<Durability>();
    auto* visual = go->AddComponent<DestructionVisualProgressive>();
    std::vector<platform::GameObject*> models;
    // A factor is the highest share of health at which its model may show, and the smallest factor
    // not below the share wins. At 51 of 100 only 1.0 qualifies, at 50 the 0.5 model takes over,
    // and from 20 down to 0 the 0.2 model stays.
    for (float factor : {1.0f, 0.5f, 0.2f}) {
        models.push_back(platform::GameObject::Create("Model"));
        models.back()->transform()->SetParent(go->transform());
        visual->visuals.push_back({models.back(), factor});
    }
    go->SetActive(true);
    engine.Step(0.1);
    for (auto [health, shown] : {std::pair{100, 0}, {51, 0}, {50, 1}, {21, 1}, {20, 2}, {10, 2}, {0, 2}}) {
        HealthExtensions::SetHealth(durability, health, nullptr);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(models[i]->activeSelf(), i == shown) << "durability " << health << " model " << i;
    }
    EXPECT_EQ(visual->ShownIndex(1.5f), -1) << "above the first factor nothing shows";
}

// Durability 12, 5 a thing: a thing after 2 s and another after 4 s, then 2 is left and the giving ends. A full
// backpack costs nothing; leaving stops the giving.
TEST_F(MiningObjectsTest, ASpawnTriggerGivesIntoTheBackpackOfWhoStandsByIt) {
    auto* go = platform::GameObject::Create("Pile");
    go->SetActive(false);
    go->AddComponent<Durability>()->maxDurability = 12;
    auto* trigger = go->AddComponent<DestroyableSpawnTrigger>();
    trigger->thingToSpawn = wood;
    go->SetActive(true);
    BackPackController* backpack = MakeCarrier("Carrier", ThingContainerType::UserUnit);
    auto* collider = backpack->gameObject()->AddComponent<platform::BoxCollider>();

    // Entering is reported by a direct call, so where the carrier stands doesn't matter. The
    // backpack is found through the collider's own object.
    trigger->OnTriggerEnter(collider);
    // The seconds are added to the time already passed, so the checks fall at about 1.9, 2.1, 3.9,
    // 4.1 and 14.1, just before and after each giving. The small margin in the loop keeps rounding
    // in the summed tenths from adding a step.
    for (auto [seconds, expected] : {std::pair{1.9, 0}, {0.2, 1}, {1.8, 1}, {0.2, 2}, {10.0, 2}}) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1)
            engine.Step(0.1);
        EXPECT_EQ(backpack->CountOfThings(wood), expected) << "after " << platform::Time::time();
    }
    EXPECT_EQ(trigger->Durability()->CurrentHealth(), 2);

    // A fresh pile and a full backpack: nothing is given or worn until there is room.
    auto* second = platform::Instantiate(go);
    // Set explicitly, because the original pile is already down to 2 and this part needs a full
    // one.
    HealthExtensions::SetHealth(second->GetComponent<Durability>(), 12, nullptr);
    auto* other = second->GetComponent<DestroyableSpawnTrigger>();
    // Stones fill the remaining places beside the two wood things. Taking one stone out later
    // frees exactly one place.
    for (int i = backpack->Count(); i < backpack->MaxThingsCount(); ++i)
        backpack->AddThing(Make(stone), false);
    other->OnTriggerEnter(collider);
    for (int i = 0; i < 50; ++i)
        engine.Step(0.1);
    EXPECT_EQ(other->Durability()->CurrentHealth(), 12);
    backpack->GetThing(stone);
    // These 2.5 seconds have room for one giving after 2 seconds but not for a second one, so 12
    // falls by 5 to 7.
    for (int i = 0; i < 25; ++i)
        engine.Step(0.1);
    EXPECT_EQ(other->Durability()->CurrentHealth(), 7);
    other->OnTriggerExit(collider);
    for (int i = 0; i < 50; ++i)
        engine.Step(0.1);
    EXPECT_EQ(other->Durability()->CurrentHealth(), 7) << "left: the giving stopped";
}

}  // namespace
