/*
 * Checks how a building derives its kind, production lines, quest numbers and lock from the parts
 * on its object and children, and how a dam's water follows its shutters. Parts are added while
 * the object is inactive and the answers are read once it has been activated. The dam tests reuse
 * the same helper: every shutter is a building around a fake construction, and building that fake
 * is what drives the dam. Some effects are checked straight after a call, others only after engine
 * steps.
 */
#include <gtest/gtest.h>

#include "FakeConstruction.h"

#include "economy/constructions/MainConstructionBuilder.h"
#include "economy/factories/FactoryController.h"
#include "economy/farms/FarmController.h"
#include "economy/things/ThingConfig.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "world/buildings/Building.h"
#include "world/buildings/DumConstruction.h"
#include "world/traversal/BoatController.h"
#include "world/traversal/BungieController.h"
#include "world/traversal/ElevatorController.h"
#include "world/traversal/SledHill.h"
#include "world/traversal/Stairs.h"
#include "world/traversal/Teleport.h"

#include <functional>
#include <memory>

using platform::GameObject;

namespace {

class BuildingTest : public testing::Test {
protected:
    // Set before anything is created, so the waits in the dam tests come from the steps they take
    // and not from the speed of the machine.
    void SetUp() override { engine.SetClock(std::make_unique<platform::ManualClock>()); }

    // A building whose parts are added (on its object or an inactive child) before it wakes.
    Building* MakeBuilding(const std::function<void(GameObject* root, GameObject* child)>& addParts) {
        GameObject* root = GameObject::Create("Building");
        // Kept inactive while parts go on, so that Building wakes at SetActive(true) with all of
        // them in place.
        root->SetActive(false);
        GameObject* child = GameObject::Create("Part");
        child->transform()->SetParent(root->transform());
        // The child is not activated again later, so its parts count only if the building's search
        // includes inactive objects.
        child->SetActive(false);
        addParts(root, child);
        auto* building = root->AddComponent<Building>();
        root->SetActive(true);
        return building;
    }

    platform::Engine engine;
};

// In each pairing the weaker part is added first, so the order of adding cannot explain the
// result. The pairs chain from farm down to sled hill; factory is compared with teleport alone.
TEST_F(BuildingTest, KindFollowsTheFirstPartInPriorityOrder) {
    struct Case {
        const char* name;
        std::function<void(GameObject*, GameObject*)> parts;
        BuildingType expected;
    };
    const Case cases[] = {
        {"factory beats teleport",
         [](GameObject*, GameObject* c) {
             c->AddComponent<Teleport>();
             c->AddComponent<FactoryController>();
         },
         BuildingType::Factory},
        {"farm beats main",
         [](GameObject* r, GameObject* c) {
             // The weaker part sits on the root and the stronger on the child, so a part's kind
             // outranks its place in the hierarchy.
             r->AddComponent<MainConstructionBuilder>();
             c->AddComponent<FarmController>();
         },
         BuildingType::Farm},
        {"main beats boat",
         [](GameObject* r, GameObject* c) {
             c->AddComponent<BoatController>();
             r->AddComponent<MainConstructionBuilder>();
         },
         BuildingType::MainBuilding},
        {"main builder only counts on the root",
         [](GameObject*, GameObject* c) { c->AddComponent<MainConstructionBuilder>(); }, BuildingType::Non},
        {"boat beats teleport",
         [](GameObject*, GameObject* c) {
             c->AddComponent<Teleport>();
             c->AddComponent<BoatController>();
         },
         BuildingType::Boat},
        {"teleport beats stairs",
         [](GameObject*, GameObject* c) {
             c->AddComponent<Stairs>();
             c->AddComponent<Teleport>();
         },
         BuildingType::Teleport},
        {"stairs beat elevator",
         [](GameObject*, GameObject* c) {
             c->AddComponent<ElevatorController>();
             c->AddComponent<Stairs>();
         },
         BuildingType::Stairs},
        {"elevator beats rope ride",
         [](GameObject*, GameObject* c) {
             c->AddComponent<BungieController>();
             c->AddComponent<ElevatorController>();
         },
         BuildingType::Elevator},
        {"rope ride beats dam",
         [](GameObject* r, GameObject* c) {
             r->AddComponent<DumConstruction>();
             c->AddComponent<BungieController>();
         },
         BuildingType::Bungie},
        {"dam beats sled hill",
         [](GameObject* r, GameObject* c) {
             c->AddComponent<SledHill>();
             r->AddComponent<DumConstruction>();
         },
         BuildingType::Dum},
        {"sled hill", [](GameObject*, GameObject* c) { c->AddComponent<SledHill>(); }, BuildingType::SledHill},
        {"nothing recognised", [](GameObject* r, GameObject*) { r->AddComponent<FakeConstruction>(); },
         BuildingType::Non},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Buildings from earlier cases stay alive in the same engine, so the kind has to come from
        // this building's own parts and not from a search of the whole scene.
        EXPECT_EQ(MakeBuilding(c.parts)->BuildingType(), c.expected);
    }
}

TEST_F(BuildingTest, ProductionLinesComeFromTheFactoryRecipeOrTheFarm) {
    ThingConfig wood, plank;
    FactoryConfig recipe;
    recipe.InInfos = {{"in", &wood, 2, 10}};
    recipe.OutInfos = {{"out", &plank, 1, 20}};
    Building* factory = MakeBuilding(
        [&](GameObject*, GameObject* c) { c->AddComponent<FactoryController>()->factoryConfig = &recipe; });
    // An assertion that ends the test, because the next line indexes the first element and an
    // empty list has none.
    ASSERT_EQ(factory->ProductionIn().size(), 1u);
    EXPECT_EQ(factory->ProductionIn()[0].Thing, &wood);
    EXPECT_EQ(factory->ProductionOut()[0].Thing, &plank);

    FarmConfig farmConfig;
    // A farm has no recipe, so its single output line is put together from the config: one piece
    // of the estimated thing, with the slot count, 12 here, as the stack limit.
    farmConfig.EstimatedThing = &wood;
    farmConfig.SlotsCount = 12;
    Building* farm =
        MakeBuilding([&](GameObject*, GameObject* c) { c->AddComponent<FarmController>()->config = &farmConfig; });
    EXPECT_TRUE(farm->ProductionIn().empty());
    ASSERT_EQ(farm->ProductionOut().size(), 1u);
    EXPECT_EQ(farm->ProductionOut()[0].Thing, &wood);
    EXPECT_EQ(farm->ProductionOut()[0].Count, 1);
    EXPECT_EQ(farm->ProductionOut()[0].MaxThingsInStack, 12);
}

TEST_F(BuildingTest, WithoutConstructionItIsBuiltAndAsksNothing) {
    Building* building = MakeBuilding([](GameObject*, GameObject*) {});
    // Nothing here supplies a config, so even with this preference the name comes out as the one
    // MakeBuilding gives the object.
    building->namePrefer = Building::NamePreferType::PreferConfig;
    EXPECT_TRUE(building->IsBuilt());
    EXPECT_TRUE(building->BuiltByDefault());
    // Progress does not follow IsBuilt here: the building counts as built, yet its quest reads 0
    // of 1.
    EXPECT_EQ(building->QuestDestinationValue(), 1);
    EXPECT_EQ(building->QuestCurrentValue(), 0);
    EXPECT_TRUE(building->RequiredForBuild().empty());
    EXPECT_EQ(building->BuildingName(), "Building");
    EXPECT_EQ(building->QuestActionName(), "BUILD");
    building->questActionName = Building::QuestActionNameType::Explore;
    EXPECT_EQ(building->QuestActionName(), "EXPLORE");
}

TEST_F(BuildingTest, ConstructionAnswersForTheBuilding) {
    ThingConfig wood;
    FakeConstruction* construction = nullptr;
    Building* building = MakeBuilding([&](GameObject* r, GameObject*) {
        construction = r->AddComponent<FakeConstruction>();
        construction->remains[&wood] = 4;
    });
    EXPECT_FALSE(building->IsBuilt());
    EXPECT_FALSE(building->BuiltByDefault());
    // 3 and 1 are the fake's own answers while unbuilt. They differ from the 1 and 0 of a building
    // without a construction, so they show that the call was passed on.
    EXPECT_EQ(building->QuestDestinationValue(), 3);
    EXPECT_EQ(building->QuestCurrentValue(), 1);
    EXPECT_EQ(building->RequiredForBuild().at(&wood), 4);
    // The fake starts hidden, so false here means that the building showed it while waking.
    EXPECT_FALSE(construction->IsHideaded()) << "creation shows the parts";
    building->SetIsHideaded(true);
    EXPECT_TRUE(construction->IsHideaded());
}

TEST_F(BuildingTest, LockIsVotedOnThePartsUnderTheBuildingsToken) {
    FakeConstruction* construction = nullptr;
    FactoryController* factory = nullptr;
    FarmController* farm = nullptr;
    Building* building = MakeBuilding([&](GameObject* r, GameObject* c) {
        construction = r->AddComponent<FakeConstruction>();
        factory = c->AddComponent<FactoryController>();
        farm = c->AddComponent<FarmController>();
    });
    building->IsLocked().SetValue(true, "quests");
    EXPECT_TRUE(construction->IsLocked().Value());
    EXPECT_TRUE(factory->IsLocked().Value());
    EXPECT_TRUE(farm->IsLocked().Value());

    // A second token, on the factory alone. Taking back "quests" leaves this vote standing, so the
    // factory stays locked while the other two open.
    factory->IsLocked().SetValue(true, "tutorial");
    building->IsLocked().SetValue(false, "quests");
    EXPECT_FALSE(construction->IsLocked().Value());
    EXPECT_FALSE(farm->IsLocked().Value());
    EXPECT_TRUE(factory->IsLocked().Value()) << "another holder's vote stays";
}

class DamTest : public BuildingTest {
protected:
    // A dam with shutters, water between anchors at heights 0 and 3, a collider object and two held objects.
    void MakeDam(int shutterCount, int builtCount, bool byDefault = false) {
        // MakeDam can run twice in one test. Without clearing, the second dam would be given the
        // first one's shutters as well.
        shutterBuildings.clear();
        shutters.clear();
        GameObject* start = GameObject::Create("Start");
        GameObject* finish = GameObject::Create("Finish");
        finish->transform()->SetPosition({0, 3, 0});
        water = GameObject::Create("Water")->transform();
        collider = GameObject::Create("Collider");
        held = GameObject::Create("Held");
        heldLockable = GameObject::Create("HeldFactory")->AddComponent<FactoryController>();
        for (int i = 0; i < shutterCount; ++i) {
            FakeConstruction* construction = nullptr;
            shutterBuildings.push_back(MakeBuilding([&](GameObject* r, GameObject*) {
                construction = r->AddComponent<FakeConstruction>();
                // The first builtCount shutters are already built when their buildings wake, so no
                // built event is raised for them.
                construction->built = i < builtCount;
            }));
            shutters.push_back(construction);
        }
        GameObject* damObject = GameObject::Create("Dam");
        // The dam must wake with its anchors, shutters and lift time set, so it is activated only
        // after the last of them.
        damObject->SetActive(false);
        dam = damObject->AddComponent<DumConstruction>();
        dam->buildByDefault = byDefault;
        dam->timeToLift = 1;
        dam->startAnchor = start->transform();
        dam->finishAnchor = finish->transform();
        dam->waterTransform = water;
        dam->selfCollider = collider;
        // The two objects are held back differently: the plain one is deactivated, the one with a
        // lock is locked.
        dam->objectsToActivate = {held, heldLockable->gameObject()};
        for (Building* b : shutterBuildings)
            dam->shutters.push_back(b);
        damObject->SetActive(true);
        // Waking holds everything back even for a dam that is built by default or has all its
        // shutters; the tests see such a dam open after the first step.
        EXPECT_FALSE(held->activeSelf());
        EXPECT_TRUE(heldLockable->IsLocked().Value());
    }
    // Open means all four together: water at the finish anchor's height of 3, collider off, plain
    // object on, lock released.
    void ExpectOpen() {
        EXPECT_NEAR(water->position().y, 3.0f, 1e-4f);
        EXPECT_FALSE(collider->activeSelf());
        EXPECT_TRUE(held->activeSelf());
        EXPECT_FALSE(heldLockable->IsLocked().Value());
    }

    DumConstruction* dam = nullptr;
    platform::Transform* water = nullptr;
    GameObject* collider = nullptr;
    GameObject* held = nullptr;
    FactoryController* heldLockable = nullptr;
    // Both lists share their order: shutters[i] is the construction inside shutterBuildings[i],
    // and calling Build on it finishes that shutter.
    std::vector<Building*> shutterBuildings;
    std::vector<FakeConstruction*> shutters;
};

TEST_F(DamTest, WaterStartsAtTheShareOfBuiltShutters) {
    // One built shutter of three puts the water a third of the way from 0 to 3, at height 1.
    MakeDam(3, 1);
    engine.Step(0.1);
    EXPECT_NEAR(water->position().y, 1.0f, 1e-4f);
    EXPECT_TRUE(collider->activeSelf());
    EXPECT_FALSE(held->activeSelf());
    EXPECT_FALSE(dam->IsBuilt());
    EXPECT_EQ(dam->QuestDestinationValue(), 0);
}

TEST_F(DamTest, OpenFromTheStartWhenBuiltByDefaultOrAllShuttersBuilt) {
    MakeDam(2, 0, true);
    engine.Step(0.1);
    ExpectOpen();
    MakeDam(2, 2);
    engine.Step(0.1);
    ExpectOpen();
}

TEST_F(DamTest, LastShutterWithinTwoSecondsOpensAtOnce) {
    MakeDam(2, 0);
    engine.Step(0.1);
    shutters[0]->Build();
    EXPECT_NEAR(water->position().y, 0.0f, 1e-4f) << "the rise is animated";
    engine.Step(0.5);
    // This comes 0.5 seconds after the first shutter and 0.6 after the start. No step follows, so
    // the water has to reach 3 within the call itself.
    shutters[1]->Build();
    ExpectOpen();
}

TEST_F(DamTest, LastShutterLaterRaisesTheWaterOverTheLiftTime) {
    MakeDam(2, 1);
    engine.Step(0.1);
    // Thirty steps of 0.1 let three seconds pass, beyond the two within which the dam opens at
    // once.
    for (int i = 0; i < 30; ++i)
        engine.Step(0.1);
    shutters[1]->Build();
    EXPECT_FALSE(collider->activeSelf());
    EXPECT_TRUE(held->activeSelf());
    // One of two shutters was built from the start, so the rise begins at 1.5. The collider and
    // held objects switch within the call, while the water waits for the steps.
    EXPECT_NEAR(water->position().y, 1.5f, 1e-4f);
    engine.Step(0.5);
    EXPECT_GT(water->position().y, 1.5f);
    EXPECT_LT(water->position().y, 3.0f);
    // With the 0.5 already stepped this makes 1.3 seconds, past the lift time of 1, so the water
    // has arrived.
    for (int i = 0; i < 8; ++i)
        engine.Step(0.1);
    EXPECT_NEAR(water->position().y, 3.0f, 1e-4f);
}

}  // namespace
