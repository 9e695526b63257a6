/*
 * Checks a factory's whole cycle: a carrier hands over inputs, a timer turns them into outputs up
 * to a stock cap, and a carrier takes them away. Most tests build a recipe and a factory in code
 * and call the factory's enter and exit handlers directly; one walks a capsule through real
 * triggers. Others cover saving, time skipped by advertisements, and the bonus that shortens the
 * period, whether it comes from a watched advertisement or from a boost. The last test loads the
 * authored recipes and template instead. A step is 0.02 s of unscaled time.
 */
#include "ScriptedAdPresenter.h"
#include "economy/DropsFixture.h"
#include "economy/factories/FactoryController.h"
#include "frame/kit/TovikApp.h"
#include "frame/kit/VxManager.h"
#include "frame/landscape/LandscapeZoneObjectBase.h"
#include "frame/save/SavesController.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsTestKit.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/KitStandIn.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Canvas.h"
#include "player/units/CharacterSoundsController.h"
#include "player/units/UserUnit.h"
#include "progression/InterstitialsController.h"
#include "progression/RewardedController.h"
#include "progression/boosts/CharacterAspectsController.h"
#include "progression/boosts/SpeedUpSeveralFactoriesAspectConfig.h"
#include "ui/sound/SoundEventConfig.h"
#include "ui/sound/SoundEventReceiver.h"
#include "ui/widgets/FactoryUpgradeUIElement.h"
#include "world/buildings/Building.h"

namespace {

// Base of the factory tests. Its helpers are meant to be used in the order recipe, factory,
// carrier, because a factory needs its recipe before it becomes active and a delivery needs both
// sides.
class FactoryControllerTest : public DropsFixture {
protected:
    void SetUp() override {
        DropsFixture::SetUp();
        // Registered before any test makes a factory, since each factory made through the helper
        // comes with an advertisement module.
        Add<AdvertisementModuleConfig>(AdvertisementModuleConfig::CONFIG_PATH);
        SetSpeedFactor(1);
    }
    // Factories made from now on read this FactorySpeed upgrade value.
    void SetSpeedFactor(float factor) {
        // The factor multiplies the recipe's delay: with 0.5, a delay of 1 s gives a period of 0.5
        // s. The two backpack upgrades are set to 0 alongside it.
        test_upgrades::UseValues(
            {{UpgradeType::Backpack, 0}, {UpgradeType::FarmerBackpack, 0}, {UpgradeType::FactorySpeed, factor}});
    }
    // Registers the recipe under its name. That name is also the key of the factory's save record,
    // so two factories with one recipe share a record; tests that don't want this give each
    // factory its own recipe.
    FactoryConfig* Recipe(const std::string& name, float delay, std::vector<ProductionInfo> in,
                          std::vector<ProductionInfo> out) {
        auto* config = Add<FactoryConfig>(name);
        config->ProductionDelay = delay;
        config->InInfos = std::move(in);
        config->OutInfos = std::move(out);
        return config;
    }
    // Builds the factory inactive, so that recipe and positions are set before it wakes. The
    // building name ends up in the preferences key of the bonus: "Sawmill" gives "FacSawmill". At
    // the default position, inputs stand around x 8 and outputs around x 12.
    FactoryController* MakeFactory(FactoryConfig* config, const std::string& buildingName = "Sawmill",
                                   platform::Vector3 position = {10, 0, 20}) {
        platform::GameObject* object = platform::GameObject::Create(buildingName);
        object->SetActive(false);
        object->transform()->SetPosition(position);
        object->AddComponent<Building>()->defaultBuildingName = buildingName;
        auto* factory = object->AddComponent<FactoryController>();
        factory->factoryConfig = config;
        factory->inPositions = {{"one", {{-2, 0, 0}}}};
        factory->outPositions = {{"one", {{2, 0, 0}}}};
        object->SetActive(true);
        return factory;
    }
    // The sphere collider is there because the factory's handlers identify a carrier by its
    // collider, which ColliderOf returns.
    BackPackController* Carrier(ThingConfig* kind, int count) {
        BackPackController* backpack = MakeCarrier("Player", ThingContainerType::UserUnit);
        backpack->gameObject()->AddComponent<platform::SphereCollider>();
        for (int i = 0; i < count; ++i)
            backpack->AddThing(Make(kind), false);
        return backpack;
    }
    platform::Collider* ColliderOf(BackPackController* backpack) {
        return backpack->GetComponent<platform::SphereCollider>();
    }
    // Plays a visit to the input side without physics. It waits until the carrier has none of the
    // recipe's first input left, so the recipe needs at least one input and a stock cap that takes
    // the whole load. The result of the wait isn't checked here; a delivery that ran out of time
    // shows in the caller's checks.
    void Deliver(FactoryController* factory, BackPackController* backpack) {
        factory->OnAcceptorEnter(nullptr, ColliderOf(backpack));
        StepUntil([&] { return !backpack->ContainsThing(factory->FirstInThingConfig()); });
        factory->OnAcceptorExit(nullptr, ColliderOf(backpack));
    }
    // One line of a recipe: the kind, how many a cycle uses or makes, and the stock cap. The
    // default cap of 63 is well above the largest load delivered here, 27.
    ProductionInfo Line(ThingConfig* kind, int count = 1, int cap = 63) { return {"", kind, count, cap}; }
};

TEST_F(FactoryControllerTest, CarrierDropsFourInputsWaitsAndPicksUpTheOutputs) {
    FactoryController* factory = MakeFactory(Recipe("Recipes/Planks", 0.5f, {Line(wood)}, {Line(brick)}));
    BackPackController* carrier = Carrier(wood, 4);
    int placed = 0, produced = 0, picked = 0;
    // Adds one only when the kind matches, so an event with the wrong kind shows up as a missing
    // count.
    auto a = factory->OnPlaced.Subscribe([&](ThingConfig* c) { placed += c == wood; });
    auto b = factory->OnProduced.Subscribe([&] { ++produced; });
    auto c = factory->OnPicked.Subscribe([&](ThingConfig* k) { picked += k == brick; });

    Deliver(factory, carrier);
    EXPECT_EQ(placed, 4);
    EXPECT_TRUE(carrier->IsEmpty());
    ASSERT_TRUE(StepUntil([&] { return produced == 4; }));
    EXPECT_EQ(factory->InThingsCount(), 0);
    EXPECT_EQ(factory->OutThingsCount(), 4);

    factory->OnGiveAwayEnter(nullptr, ColliderOf(carrier));
    ASSERT_TRUE(StepUntil([&] { return carrier->Count() == 4; }));
    EXPECT_EQ(picked, 4);
    EXPECT_EQ(factory->OutThingsCount(), 0);
    EXPECT_EQ(carrier->CountOfThings(brick), 4);
}

// The look's work effect emits while the factory can produce; when it stops, what is already out lives on.
TEST_F(FactoryControllerTest, WorkEffectSwitchesItsEmissionAndKeepsLiveParticles) {
    FactoryConfig* recipe = Recipe("Recipes/Smoky", 1.0f, {Line(wood)}, {Line(brick)});
    // The look's WorkFX field refers to the child with id 2. Particles live 3 s and a cycle takes
    // 1 s, so some must still be alive when production stops.
    recipe->VisualPrefab = AddTemplate("Tests/SmokyLook", R"({"name": "Look", "id": 1, "components": [
        {"type": "FactoryVisual", "fields": {"WorkFX": {"ref": 2}}}], "children": [{"name": "Smoke", "id": 2,
        "components": [{"type": "ParticleSystem", "fields": {"rateOverTime": 40, "startLifetime": 3}}]}]})");
    FactoryController* factory = MakeFactory(recipe);
    // The look comes from the recipe's prefab and is made along with the factory, so the test has
    // to find the particle system in the scene.
    auto* smoke = platform::Scene::FindObjectOfType<platform::ParticleSystem>();
    ASSERT_NE(smoke, nullptr);
    Steps(10);
    EXPECT_FALSE(smoke->emission.enabled);
    EXPECT_EQ(smoke->particleCount(), 0);

    int produced = 0;
    auto sub = factory->OnProduced.Subscribe([&] { ++produced; });
    Deliver(factory, Carrier(wood, 1));
    ASSERT_TRUE(StepUntil([&] { return smoke->particleCount() > 0; }));
    EXPECT_TRUE(smoke->emission.enabled);
    // Both conditions have to hold in the same frame: the single piece of wood is used up and,
    // with nothing left to work on, emission has gone off.
    ASSERT_TRUE(StepUntil([&] { return produced == 1 && !smoke->emission.enabled; }));
    EXPECT_TRUE(smoke->gameObject()->activeInHierarchy());
    EXPECT_GT(smoke->particleCount(), 0);
}

TEST_F(FactoryControllerTest, WalkingCarrierNeitherGivesNorTakesAndEachInputSoundsTheDrop) {
    FactoryController* factory = MakeFactory(Recipe("Recipes/Planks", 0.2f, {Line(wood)}, {Line(brick)}));
    BackPackController* carrier =
        MakeCarrier("Player", ThingContainerType::UserUnit, false, false, false, /*walks=*/true);
    platform::GameObject* player = carrier->gameObject();
    player->AddComponent<platform::SphereCollider>();
    auto* receiver = player->AddComponent<SoundEventReceiver>();
    SoundEventConfig drop;
    player->AddComponent<CharacterSoundsController>()->dropItemConfig = &drop;
    for (int i = 0; i < 2; ++i)
        carrier->AddThing(Make(wood), false);
    auto* movement = player->GetComponent<PlayerMovement>();
    movement->SetInputDirection({0, 0, 1});

    // The carrier enters while walking and doesn't enter again later. Stopping alone must start
    // the transfer, so the factory has to keep looking at a carrier that is already inside.
    factory->OnAcceptorEnter(nullptr, ColliderOf(carrier));
    Steps(50);
    EXPECT_EQ(factory->InThingsCount(), 0) << "nothing is given while walking";
    EXPECT_EQ(receiver->Active(), nullptr);
    movement->SetInputDirection({0, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return carrier->IsEmpty(); }));
    EXPECT_EQ(receiver->Active(), &drop);
    factory->OnAcceptorExit(nullptr, ColliderOf(carrier));
    // Both planned outputs are waiting before the second half begins, so an empty carrier after 50
    // steps can only be due to its walking.
    ASSERT_TRUE(StepUntil([&] { return factory->OutThingsCount() == 2; }));

    movement->SetInputDirection({1, 0, 0});
    factory->OnGiveAwayEnter(nullptr, ColliderOf(carrier));
    Steps(50);
    EXPECT_TRUE(carrier->IsEmpty()) << "nothing is taken while walking";
    movement->SetInputDirection({0, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return carrier->Count() == 2; }));
}

TEST_F(FactoryControllerTest, TwoForOneLeavesTheOddInputAndEstimatesCycles) {
    FactoryController* factory = MakeFactory(Recipe("Recipes/Brick", 0.5f, {Line(stone, 2)}, {Line(brick)}));
    factory->OnAcceptorEnter(nullptr, ColliderOf(Carrier(stone, 5)));
    // Counts delivered stones whether or not they have been used, as each brick stands for two: 3
    // stones waiting and 1 brick also make 5. This holds as soon as the carrier has handed over
    // everything.
    ASSERT_TRUE(StepUntil([&] { return factory->InThingsCount() + factory->OutThingsCount() * 2 == 5; }));
    EXPECT_LE(factory->EstimatedThingsOnOut(), 2);
    ASSERT_TRUE(StepUntil([&] { return factory->OutThingsCount() == 2; }));
    // Two seconds, enough for four more cycles of 0.5 s. The fifth stone must still be there,
    // since a cycle needs two.
    Steps(100);
    EXPECT_EQ(factory->OutThingsCount(), 2);
    EXPECT_EQ(factory->InThingsCount(), 1);

    // Without inputs nothing limits the estimate, so it is a fixed 9999. What stops this factory
    // is its output cap of 3.
    FactoryController* noInputs = MakeFactory(Recipe("Recipes/Free", 0.5f, {}, {Line(brick, 1, 3)}), "Free");
    EXPECT_EQ(noInputs->EstimatedThingsOnOut(), 9999);
    ASSERT_TRUE(StepUntil([&] { return noInputs->OutThingsCount() == 3; }));
    Steps(100);
    EXPECT_EQ(noInputs->OutThingsCount(), 3) << "a full output stock stops production";
    EXPECT_FALSE(noInputs->CanProductItems());
}

TEST_F(FactoryControllerTest, InputStockCapAndGiverSwitches) {
    // The period of 100 s keeps the factory from using any wood during the test, so the stock
    // shows the cap alone: 3 of the 5 pieces go in and 2 stay with the carrier.
    FactoryController* factory = MakeFactory(Recipe("Recipes/Cap", 100, {Line(wood, 1, 3)}, {Line(brick)}));
    BackPackController* carrier = Carrier(wood, 5);
    factory->OnAcceptorEnter(nullptr, ColliderOf(carrier));
    Steps(50);
    EXPECT_EQ(factory->InThingsCount(), 3);
    EXPECT_EQ(carrier->Count(), 2);

    BackPackController* taker = Carrier(wood, 2);
    // With this switch off both lookups return null, so the unit counts neither as a giver nor as
    // a taker.
    taker->ableGetFromFactory = false;
    EXPECT_EQ(FactoryController::IsUnitGiveToFactory(ColliderOf(taker)), nullptr);
    EXPECT_EQ(FactoryController::IsUnitGetFromFactory(ColliderOf(taker)), nullptr);
}

TEST_F(FactoryControllerTest, TimerCountsScaledTimeAndTheSpeedFactor) {
    SetSpeedFactor(0.5f);
    FactoryController* factory = MakeFactory(Recipe("Recipes/Timer", 1, {}, {Line(brick)}));
    Steps(1);
    EXPECT_FLOAT_EQ(factory->CalculateProductionTime(), 0.5f);
    // At scale 0 the frames go on but the timer must not. The current progress time is the time
    // left in the cycle, so it stays near 0.5.
    platform::Time::SetTimeScale(0);
    Steps(100);
    EXPECT_EQ(factory->OutThingsCount(), 0) << "real time alone makes nothing";
    EXPECT_GT(factory->CurrentProgressTime(), 0.4f);
    platform::Time::SetTimeScale(2);
    // 0.24 s of a 0.5 s period is 0.48. The frame before the pause adds up to 0.04 more, which the
    // tolerance of 0.05 allows for. Eight further steps bring the total to at least 0.56 s, enough
    // for one cycle but not for two.
    Steps(6);  // 0.24 s of scaled time
    EXPECT_EQ(factory->OutThingsCount(), 0);
    EXPECT_NEAR(factory->ProgressFactor(), 0.48f, 0.05f);
    Steps(8);
    EXPECT_EQ(factory->OutThingsCount(), 1);
}

TEST_F(FactoryControllerTest, MissingSpeedValueIsRefusedInsteadOfProducingEveryFrame) {
    SetSpeedFactor(0);
    // Capturing starts before the factory is made, so a refusal logged during its start is caught
    // too.
    platform::LogCapture logs;
    FactoryController* factory = MakeFactory(Recipe("Recipes/Zero", 1, {}, {Line(brick)}));
    Steps(50);
    EXPECT_EQ(factory->OutThingsCount(), 0);
    EXPECT_TRUE(logs.Contains("production period 0 refused"));
    EXPECT_FLOAT_EQ(factory->ProgressFactor(), 0);
}

TEST_F(FactoryControllerTest, InterstitialTimeRunsTheCyclesThatFit) {
    SetSpeedFactor(0.5f);
    FactoryController* factory = MakeFactory(Recipe("Recipes/Rewind", 5, {Line(wood)}, {Line(brick)}));
    factory->OnAcceptorEnter(nullptr, ColliderOf(Carrier(wood, 27)));
    // One brick per wood, so this sum is 27 once everything is delivered, however many cycles have
    // already run. Those finished so far are kept in "before".
    ASSERT_TRUE(StepUntil([&] { return factory->InThingsCount() + factory->OutThingsCount() == 27; }));
    int changes = 0;
    auto sub = factory->OnChange.Subscribe([&] { ++changes; });
    int before = factory->OutThingsCount();

    // 30 s at the recipe's full 5 s make 6 cycles; at the shortened 2.5 s they would make 12. No
    // frame runs from here to the end, so each change in the counts comes from the rewind alone.
    Game::InterstitialsController()->OnInterstitialTimePassed.Raise(30);  // a 30 s advertisement
    EXPECT_EQ(factory->OutThingsCount(), before + 6) << "the speed factor is not applied";
    EXPECT_EQ(changes, 1);

    // 4 s is less than one cycle, so nothing is made, yet the change event is still raised.
    factory->RewindTime(4);
    EXPECT_EQ(factory->OutThingsCount(), before + 6);
    EXPECT_EQ(changes, 2);

    factory->RewindTime(500);  // capped at 100 s: 20 cycles at most
    // 6 cycles from before and 20 now make 26, but there were only 27 pieces of wood: with two
    // bricks already made, the result is 27 and not 28.
    EXPECT_EQ(factory->OutThingsCount(), std::min(27, before + 26));
}

TEST_F(FactoryControllerTest, SaveAndLoadMidProduction) {
    // Loads the saves first, because the record is later written to and fetched from this
    // controller's data.
    Game::SavesController()->Load();
    FactoryConfig* recipe = Recipe("Recipes/Saved", 1, {Line(stone, 2)}, {Line(brick, 1, 3)});
    FactoryController* factory = MakeFactory(recipe);
    factory->OnAcceptorEnter(nullptr, ColliderOf(Carrier(stone, 7)));
    ASSERT_TRUE(StepUntil([&] { return factory->OutThingsCount() == 1; }));
    int inputs = factory->InThingsCount();
    factory->UpdateSavableData();
    auto record = Game::SavesController()->GetSpecificData(factory->GetMask())->Factories->Find("Recipes/Saved");
    ASSERT_TRUE(record);
    // The stored count of 70 is taken as it is, although the recipe's cap is 3. The factory then
    // makes nothing more until its stock is below the cap. The second entry has no line in the
    // recipe and is left out.
    record->OutCounts = {70, 5};  // beyond the cap, and a line the recipe does not have

    platform::LogCapture logs;
    // The first factory still exists, so this second one with the same recipe triggers the warning
    // about a shared record and then loads from that record.
    FactoryController* loaded = MakeFactory(recipe, "Copy");
    Steps(1);
    EXPECT_TRUE(logs.Contains("share the record \"Recipes/Saved\""));
    EXPECT_EQ(loaded->InThingsCount(), inputs);
    EXPECT_EQ(loaded->OutThingsCount(), 70);
    EXPECT_FALSE(loaded->CanProductItems());
    ExpectNear(loaded->AllOutThings()[0].things[0]->Parent()->position(), {10, 0, 20});
}

TEST_F(FactoryControllerTest, AdvertisementBonusIsStoredAndShortensThePeriod) {
    FactoryController* factory = MakeFactory(Recipe("Recipes/Bonus", 5, {}, {Line(brick)}));
    AdvertesimentModule* module = factory->AdvertisementModule();
    struct Case {
        float x, z;
        bool inside;
    };
    // The rectangle reaches 4 to each side of the factory at (10, 20), edges included: x from 6 to
    // 14 and z from 16 to 24.
    for (Case c :
         {Case{6, 16, true}, Case{14, 24, true}, Case{10, 20, true}, Case{5.9f, 20, false}, Case{10, 24.1f, false}})
        EXPECT_EQ(module->InRect(c.x, c.z), c.inside) << c.x << "," << c.z;
    // Only 0.1 s of the 5 s cycle has passed. The brick that appears one frame after the bonus
    // therefore can't come from the normal timer.
    Steps(5);
    EXPECT_GT(factory->CurrentProgressTime(), 4);
    module->ApplyAdvertisement();
    EXPECT_FLOAT_EQ(platform::Prefs::GetFloat("FacSawmill"), 100);
    EXPECT_FLOAT_EQ(factory->CalculateProductionTime(), 2);
    Steps(1);
    EXPECT_EQ(factory->OutThingsCount(), 1) << "the running cycle ends at the next frame";

    // The same building name finds the stored bonus, while a different recipe keeps the two
    // factories from sharing a save record.
    FactoryController* again = MakeFactory(Recipe("Recipes/Bonus2", 5, {}, {Line(brick)}), "Sawmill");
    EXPECT_TRUE(again->AdvertisementModule()->BonusActive()) << "read back from the preferences";
    again->AdvertisementModule()->InGameControllerOnOnChangeInGameState(GameState::Finished);
    EXPECT_FALSE(platform::Prefs::HasKey("FacSawmill"));
}

TEST_F(FactoryControllerTest, PlayerCapsuleWalkingThroughTheTriggersDeliversAndCollects) {
    physics_test::MakeBox("Ground", {10, -0.5f, 20}, {40, 1, 40});
    // The triggers are 2 wide, so the input one covers x 7 to 9 and the output one x 11 to 13. The
    // capsule's radius of 0.35 leaves it clear of the first at x 6 and clear of the input side at
    // x 12.
    platform::GameObject* in = physics_test::MakeBox("In", {8, 1, 20}, {2, 2, 2}, true);
    platform::GameObject* out = physics_test::MakeBox("Out", {12, 1, 20}, {2, 2, 2}, true);
    platform::GameObject* object = platform::GameObject::Create("Sawmill");
    object->SetActive(false);
    object->transform()->SetPosition({10, 0, 20});
    auto* factory = object->AddComponent<FactoryController>();
    factory->factoryConfig = Recipe("Recipes/Walk", 0.5f, {Line(wood)}, {Line(brick)});
    factory->inPositions = {{"one", {{-2, 0, 0}}}};
    factory->outPositions = {{"one", {{2, 0, 0}}}};
    factory->inThingsTrigger = in->GetComponent<platform::BoxCollider>();
    factory->outThingTrigger = out->GetComponent<platform::BoxCollider>();
    object->SetActive(true);

    BackPackController* carrier = MakeCarrier("Player", ThingContainerType::UserUnit);
    carrier->gameObject()->AddComponent<UserUnit>();
    auto* capsule = carrier->gameObject()->AddComponent<platform::CharacterController>();
    capsule->SetRadius(0.35f);
    capsule->SetHeight(1.8f);
    // Half the height, which puts the capsule's foot at the object's origin; the ground's top is
    // at y 0.
    capsule->SetCenter({0, 0.9f, 0});
    carrier->transform()->SetPosition({4, 0.05f, 20});
    for (int i = 0; i < 4; ++i)
        carrier->AddThing(Make(wood), false);
    // Walks along +x at 3 m/s, with a little gravity as the movement code does.
    auto walkTo = [&](float x) {
        // Each frame moves 0.06 along x, so 500 frames allow 30 units. A blocked capsule ends the
        // loop there and makes the helper return false instead of stepping forever.
        for (int frame = 0; frame < 500 && carrier->transform()->position().x < x; ++frame) {
            capsule->Move(platform::Vector3(3, -1, 0) * 0.02f);
            engine.Step(0.02);
        }
        return carrier->transform()->position().x >= x;
    };

    ASSERT_TRUE(walkTo(6));
    Steps(20);
    EXPECT_EQ(carrier->Count(), 4) << "nothing is handed over outside the trigger";
    ASSERT_TRUE(walkTo(8));
    ASSERT_TRUE(StepUntil([&] { return carrier->IsEmpty(); }));
    // An empty carrier keeps its input routine as long as it stands in the trigger; only leaving
    // ends it.
    EXPECT_TRUE(factory->HasInputRoutine(carrier));
    ASSERT_TRUE(walkTo(12));
    EXPECT_FALSE(factory->HasInputRoutine(carrier)) << "left the input trigger";
    ASSERT_TRUE(StepUntil([&] { return carrier->CountOfThings(brick) == 4; }, 1000));
    EXPECT_EQ(factory->OutThingsCount(), 0);
}

// A player with the boosts controller and a zone tracker, and the kit's rewarded advertisements answered by script.
class FactoryBonusTest : public FactoryControllerTest {
protected:
    void SetUp() override {
        FactoryControllerTest::SetUp();
        boost = Add<SpeedUpSeveralFactoriesAspectConfig>("Boosts/Factories");
        boost->duration = 30;
        boost->isInfinite = false;
        auto* catalogue = Add<CharacterAspectsConfig>("Boosts/Catalogue");
        catalogue->Configs = {boost};
        platform::GameObject* player = platform::GameObject::Create("Player");
        // The player stays inactive until the catalogue is assigned, so the boosts controller has
        // its configs when it starts.
        player->SetActive(false);
        player->AddComponent<UserUnit>();
        zoneTracker = player->AddComponent<InLandscapeZoneCharacter>();
        aspects = player->AddComponent<CharacterAspectsController>();
        aspects->characterAspects = catalogue;
        player->SetActive(true);
        platform::TweenSystem::Get();  // the engine's system list may not grow while the kit's system runs
        VxManager::Instance().Kit().Ads().SetPresenter(&presenter);
        TovikApp::init();
    }

    SpeedUpSeveralFactoriesAspectConfig* boost = nullptr;
    CharacterAspectsController* aspects = nullptr;
    InLandscapeZoneCharacter* zoneTracker = nullptr;
    // SetUp hands its address to the kit, so it is a member and outlives the test body. Its
    // "opened" list shows whether an advertisement was shown, and "action" sets how the next one
    // ends.
    ScriptedAdPresenter presenter;
};

TEST_F(FactoryBonusTest, SeveralFactoriesBoostTurnsTheBonusOnWithoutStoringIt) {
    FactoryController* running = MakeFactory(Recipe("Recipes/Now", 5, {}, {Line(brick)}), "Now");
    Steps(50);
    EXPECT_FALSE(running->AdvertisementModule()->BonusActive());
    EXPECT_GT(running->CurrentProgressTime(), 0.9f);
    // No frame runs between adding the boost and the checks below, so the bonus has to reach
    // existing factories within this call.
    aspects->AddAspect(AspectType::UpgradeSeveralFactories, false, false);
    EXPECT_TRUE(running->AdvertisementModule()->BonusActive());
    EXPECT_FLOAT_EQ(running->CurrentProgressTime(), 0) << "the running cycle ends at the next frame";
    EXPECT_FLOAT_EQ(running->CalculateProductionTime(), 2);

    FactoryController* later = MakeFactory(Recipe("Recipes/Later", 5, {}, {Line(brick)}), "Later");
    Steps(1);
    EXPECT_TRUE(later->AdvertisementModule()->BonusActive()) << "a boost already active when the factory starts";
    EXPECT_FALSE(platform::Prefs::HasKey("FacNow"));
    EXPECT_FALSE(platform::Prefs::HasKey("FacLater"));

    // 40 s, longer than the boost's 30 s.
    Steps(2000);
    EXPECT_FALSE(aspects->HasAspectOfType(AspectType::UpgradeSeveralFactories));
    EXPECT_TRUE(running->AdvertisementModule()->BonusActive()) << "the factory keeps the bonus after the boost";
}

TEST_F(FactoryBonusTest, OfferShowsOnlyInThePlayersZoneAndAWatchedAdGrantsTheBonus) {
    auto* meadow = Add<LandscapeZoneConfig>("Zones/Meadow");
    auto* cave = Add<LandscapeZoneConfig>("Zones/Cave");
    FactoryController* factory = MakeFactory(Recipe("Recipes/Offer", 5, {}, {Line(brick)}));
    platform::GameObject* widget = platform::GameObject::Create("Offer");
    auto* group = widget->AddComponent<platform::CanvasGroup>();
    auto* offer = widget->AddComponent<FactoryUpgradeUIElement>();
    offer->mineGroup = group;
    offer->Initialize(factory->AdvertisementModule(), meadow);
    // Starts the offer hidden, so that being interactable later can only come from Show.
    offer->HideImmediatelly();

    zoneTracker->SetCurrentLandscapeZone(cave);
    offer->Show();
    EXPECT_FALSE(offer->Interactable()) << "the player is in another zone";
    offer->OnPressReward();
    EXPECT_TRUE(presenter.opened.empty()) << "a hidden offer takes no press";
    zoneTracker->SetCurrentLandscapeZone(meadow);
    offer->Show();
    EXPECT_TRUE(offer->Interactable());
    Steps(30);
    EXPECT_FLOAT_EQ(offer->mineGroup->alpha(), 1) << "faded in";

    RewardedController* rewarded = Game::RewardedController();
    using platform::AdAction;
    // Closing comes first because a granted bonus stays on: after a claim, the check that a closed
    // advertisement grants nothing could no longer succeed.
    for (AdAction action : {AdAction::Close, AdAction::Claim}) {
        ASSERT_TRUE(
            StepUntil([&] { return rewarded->RewardReady(RewardedController::RewardType::UpgradeFactory); }, 2000));
        presenter.action = action;
        offer->OnPressReward();
        ASSERT_TRUE(StepUntil([&] { return !rewarded->IsShowing(); }, 2000));
        EXPECT_EQ(factory->AdvertisementModule()->BonusActive(), action == AdAction::Claim);
    }
    // Unlike the boost, a watched advertisement stores the bonus in the preferences.
    EXPECT_FLOAT_EQ(platform::Prefs::GetFloat("FacSawmill"), 100);
}

}  // namespace

namespace {

// Uses the game fixture directly, since this test reads the authored resources rather than things
// and recipes made in code.
class FactoryContentTest : public GameFixture {};

TEST_F(FactoryContentTest, AuthoredRecipesAndTemplateLoad) {
    UseGameResources();
    struct Case {
        const char* recipe;
        const char* in;
        int inCount;
        const char* out;
    };
    for (Case c : {Case{"Configs/Factories/Sawmill", "Things/Wood", 1, "Things/Planks"},
                   Case{"Configs/Factories/Carpentry", "Things/Planks", 2, "Things/Stairs"},
                   Case{"Configs/Factories/Kiln", "Things/Stone", 2, "Things/Brick"}}) {
        auto* config = platform::Resources::Load<FactoryConfig>(c.recipe);
        ASSERT_TRUE(config) << c.recipe;
        // These size checks stop the test before the first elements are read, so an empty recipe
        // fails cleanly instead of being indexed out of range.
        ASSERT_EQ(config->InInfos.size(), 1u);
        ASSERT_EQ(config->OutInfos.size(), 1u);
        EXPECT_EQ(platform::Resources::NameOf(config->InInfos[0].Thing), c.in);
        EXPECT_EQ(config->InInfos[0].Count, c.inCount);
        EXPECT_EQ(platform::Resources::NameOf(config->OutInfos[0].Thing), c.out);
    }
    // Capturing begins before the template is instantiated, as the messages looked for below would
    // be logged while the factory starts.
    platform::LogCapture logs;
    platform::GameObject* factory =
        platform::Instantiate(platform::Resources::LoadTemplate("templates/Factories/Factory"));
    ASSERT_TRUE(factory);
    auto* controller = factory->GetComponent<FactoryController>();
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->inThingsTrigger);
    EXPECT_EQ(controller->InSpawnPositions().size(), 1u);
    EXPECT_FALSE(logs.Contains("not triger"));
    EXPECT_FALSE(logs.Contains("Error while try to set icons!"));
}

}  // namespace
