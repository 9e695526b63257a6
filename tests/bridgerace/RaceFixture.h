/*
 * Gives the bridge-race tests a small world made in code: kinds of things, racers, bridges and
 * floors, with no scene files. Each builder creates its object inactive, adds the components, sets
 * their fields and only then activates it, so that a component wakes with its fields and siblings
 * in place. Bridge triggers are put out of reach and their events raised by hand, which lets a
 * test decide who enters and when. SetUp has to run before the builders, because they use the
 * assets it makes.
 */
#pragma once
#include "bridgerace/characters/BridgeCharacterZoneIdentificator.h"
#include "bridgerace/characters/CharacterStunController.h"
#include "bridgerace/course/BridgeController.h"
#include "bridgerace/items/GroundItemController.h"
#include "bridgerace/items/GroundItemPickUpUnit.h"
#include "bridgerace/items/GroundItemZone.h"
#include "bridgerace/items/SpawnZoneBounds.h"
#include "economy/TestAssets.h"
#include "economy/backpack/BackPackController.h"
#include "economy/things/ThingConfig.h"
#include "economy/things/ThingsPositionManager.h"
#include "frame/GameFixture.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "player/units/OnTriggerObserver.h"
#include "player/units/PlayerMovement.h"

#include <memory>
#include <string>
#include <vector>

// Game services on a temporary folder, three kinds of things (red, blue, neutral), a flight manager, and
// builders for racers, bridges and floors.
class RaceFixture : public GameFixture {
protected:
    // 50 steps make one second, the measure the tests use for their waits.
    static constexpr double DT = 0.02;

    void SetUp() override {
        GameFixture::SetUp();
        // The tests measure time in engine steps, so a manual clock takes the place of the
        // engine's own.
        engine.SetClock(std::make_unique<platform::ManualClock>());
        // The kinds share one family and one visual, so tests tell them apart by comparing the
        // config pointers.
        platform::Template* visual = test_assets::AddTemplate("Tests/Visual", R"({"name": "Visual"})");
        auto* family = test_assets::Add<ThingType>("Tests/Blocks");
        red = test_assets::MakeConfig("Tests/Red", family, visual, visual);
        blue = test_assets::MakeConfig("Tests/Blue", family, visual, visual);
        green = test_assets::MakeConfig("Tests/Green", family, visual, visual);
        neutral = test_assets::MakeConfig("Tests/Neutral", family, visual, visual);
        // The collider is 2 high and centred at 1, so the wall stands on its origin and reaches up
        // to 2.
        wall = test_assets::AddTemplate("Tests/Wall", R"({"name": "Wall", "components": [
            {"type": "BoxCollider", "fields": {"center": [0, 1, 0], "size": [2, 2, 0.2]}}]})");
        Game::Init();
        flights = platform::GameObject::Create("Flights")->AddComponent<ThingsPositionManager>();
    }

    // A racer of its own kind: a character with a backpack, a movement nothing drives, the floor pick-up, the
    // zone count and the stun.
    BackPackController* MakeRacer(const std::string& name, ThingConfig* kind, platform::Vector3 at,
                                  platform::Vector3 forward = {0, 0, 1}) {
        platform::GameObject* racer = platform::GameObject::Create(name);
        // Activated only after the last component is added, so that each one can find the others
        // and the pick-up already knows its racer's kind when it wakes.
        racer->SetActive(false);
        racer->transform()->SetPosition(at);
        racer->transform()->SetForward(forward);
        racer->AddComponent<platform::CharacterController>();
        // Disabled so that nothing moves the racer except the test, but still present, because its
        // DisableMovement is where the tests read the input lock of a stun.
        racer->AddComponent<PlayerMovement>()->SetEnabled(false);
        auto* backpack = racer->AddComponent<BackPackController>();
        racer->AddComponent<GroundItemPickUpUnit>()->racerThing = kind;
        racer->AddComponent<BridgeCharacterZoneIdentificator>();
        racer->AddComponent<CharacterStunController>();
        racer->SetActive(true);
        return backpack;
    }
    // Makes the things at the racer's position and puts them straight into the backpack, without
    // using the floor or stepping the engine. A count of 0 leaves the backpack as it is.
    void Give(BackPackController* backpack, ThingConfig* kind, int count) {
        for (int i = 0; i < count; ++i)
            backpack->AddThing(
                kind->CrateOne(backpack->transform()->position(), platform::IdentityRotation(), platform::Vectors::one),
                false);
    }
    // The character controller is the racer's collider, and so the one to hand to trigger and
    // contact handlers, which find the racer through it.
    static platform::Collider* Body(BackPackController* racer) {
        return racer->GetComponent<platform::CharacterController>();
    }

    // A bridge along +z from `at`, its first step on `at` and one step a unit further each.
    BridgeController* MakeBridge(platform::Vector3 at, int steps = 10) {
        platform::GameObject* go = platform::GameObject::Create("Bridge");
        go->SetActive(false);
        go->transform()->SetPosition(at);
        auto* start = platform::GameObject::Create("StartPoint");
        start->transform()->SetParent(go->transform(), false);
        auto* end = platform::GameObject::Create("EndPoint");
        end->transform()->SetParent(go->transform(), false);
        // The first step lies on the start point, so the last is steps - 1 units on: 10 steps end
        // at z = 9, and 4 at z = 3.
        end->transform()->SetLocalPosition({0, 0, static_cast<float>(steps - 1)});
        auto* trigger = platform::GameObject::Create("Trigger");
        trigger->transform()->SetParent(go->transform(), false);
        trigger->transform()->SetLocalPosition({0, -100, 0});  // out of the way: the tests say who enters and leaves
        auto* box = trigger->AddComponent<platform::BoxCollider>();
        box->SetIsTrigger(true);
        auto* bridge = go->AddComponent<BridgeController>();
        bridge->startPoint = start->transform();
        bridge->endPoint = end->transform();
        bridge->trigger = box;
        bridge->targetCount = steps;
        bridge->wallPrefab = wall;
        // The bridge must not wake before its points, trigger, step count and wall are set.
        go->SetActive(true);
        return bridge;
    }
    // The fixture does not add this observer itself; it is looked up on the trigger's object, so
    // the bridge has to be active first, as MakeBridge leaves it.
    static OnTriggerObserver* Observer(BridgeController* bridge) {
        return bridge->trigger->gameObject()->GetComponent<OnTriggerObserver>();
    }
    // Raises the event directly, so the racer need not overlap the trigger and no physics step is
    // needed. It does not move the racer either: call Place first where the position matters.
    static void Enter(BridgeController* bridge, BackPackController* racer) {
        Observer(bridge)->OnEnter.Raise(Observer(bridge), Body(racer));
    }
    static void Exit(BridgeController* bridge, BackPackController* racer) {
        Observer(bridge)->OnExit.Raise(Observer(bridge), Body(racer));
    }
    // Takes z before x, because bridges run along z and most positions on them need only that.
    // Height is reset to 0.
    static void Place(BackPackController* racer, float z, float x = 0) { racer->transform()->SetPosition({x, 0, z}); }

    // A floor of width x depth one-unit slots whose near-left corner is at `at`.
    GroundItemZone* MakeZone(platform::Vector3 at, int width, int depth,
                             std::vector<GroundItemZone::StartSpawnInfo> spawns = {},
                             std::vector<BridgeController*> enter = {}) {
        platform::GameObject* go = platform::GameObject::Create("Zone");
        go->SetActive(false);
        go->transform()->SetPosition(at);
        auto* points = go->AddComponent<SpawnZoneBounds>();
        // The two sides are not measured alike: x ends at width - 1 but z at depth, so a floor of
        // 5 by 2 gets the upper corner (4, 0, 2). The tests count on 10 slots from exactly these
        // limits.
        points->spawnBounds.SetMinMax({0, 0, 0}, {static_cast<float>(width - 1), 0, static_cast<float>(depth)});
        auto* zone = go->AddComponent<GroundItemZone>();
        zone->startSpawns = std::move(spawns);
        // The entry bridges are listed before the zone is activated, so it knows them when it
        // wakes.
        for (auto* bridge : enter)
            zone->enterBridges.emplace_back(bridge);
        go->SetActive(true);
        return zone;
    }
    GroundItemController* MakeController() {
        platform::GameObject* go = platform::GameObject::Create("GroundItems");
        go->SetActive(false);
        auto* controller = go->AddComponent<GroundItemController>();
        // Set before activation, so that the controller has the neutral kind for dropped things
        // from the start.
        controller->universalThing = neutral;
        go->SetActive(true);
        return controller;
    }
    // Counts the slots that are set aside for this kind and hold a thing at the moment. A slot
    // keeps its kind when its thing is taken, so the result can be lower than the zone's CountOf.
    static int Filled(const GroundItemZone* zone, const ThingConfig* kind) {
        int n = 0;
        for (const auto& slot : zone->AllPositions())
            n += slot.TargetThing == kind && slot.CurrentThing ? 1 : 0;
        return n;
    }
    // Counts the slots given to no kind at all. A slot whose thing has been picked up still has
    // its kind and is not free.
    static int Free(const GroundItemZone* zone) {
        int n = 0;
        for (const auto& slot : zone->AllPositions())
            n += slot.TargetThing ? 0 : 1;
        return n;
    }

    ThingConfig* red = nullptr;
    ThingConfig* blue = nullptr;
    ThingConfig* green = nullptr;
    ThingConfig* neutral = nullptr;
    platform::Template* wall = nullptr;
    ThingsPositionManager* flights = nullptr;
};
