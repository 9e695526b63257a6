/*
 * Brings up a running game around in-memory economy assets, so drop tests can exercise pick-up,
 * carrying and conversion through real components. SetUp registers the assets, writes a GameConfig
 * that refers to them by path, starts the game and finally creates the flight manager. Tests then
 * build the scene themselves from MakeGround, MakeCarrier and Make. A carrier's backpack upgrade
 * has to be set before the carrier is made.
 */
#pragma once
#include "TestAssets.h"
#include "economy/ThingTestFixture.h"
#include "economy/backpack/BackPackController.h"
#include "economy/drops/DropItemConfig.h"
#include "economy/drops/DropItemController.h"
#include "economy/drops/DropItemPickUpUnit.h"
#include "economy/things/ThingConfig.h"
#include "economy/things/ThingType.h"
#include "economy/things/ThingsOptions.h"
#include "economy/things/ThingsPositionManager.h"
#include "frame/GameFixture.h"
#include "platform/core/GameObject.h"
#include "player/units/PlayerMovement.h"
#include "progression/UpgradeTables.h"

// Game services on a temporary folder, a catalogue of wood and stone (one family) and brick, a drop
// configuration where brick pays 5, and a scene with a flight manager and a ground.
class DropsFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine.SetClock(std::make_unique<platform::ManualClock>());
        // One template serves as both the default and the dropped visual, so a change of state in
        // these tests does not change which template is shown.
        platform::Template* visual = AddTemplate("Tests/Visual", R"({"name": "Visual"})");
        ThingType* blocks = Add<ThingType>("Tests/Blocks");
        ThingType* products = Add<ThingType>("Tests/Products");
        wood = MakeConfig("Tests/Wood", blocks, visual, visual);
        stone = MakeConfig("Tests/Stone", blocks, visual, visual);
        brick = MakeConfig("Tests/Brick", products, visual, visual);
        auto* options = Add<ThingsOptions>("Tests/Options");
        options->AllThings = {wood, stone, brick};
        dropConfig = Add<DropItemConfig>("Tests/Drop");
        // A dropped brick converts to 5. Wood and stone have no entry here, so brick is the one
        // kind with a conversion value.
        dropConfig->ConvertInfos = {{brick, 5}};
        dropConfig->BiomSoftCurrencyMultiply = {2};
        // The two paths must match the names registered above, because the config reaches the
        // options and the drop settings by path and not by pointer.
        folders.resources.Write("GameConfig.json", R"({"type": "GameConfig", "fields":
            {"ThingsOptions": "Tests/Options", "DropItemConfig": "Tests/Drop"}})");
        // Runs after the assets and GameConfig.json are in place, since starting the game depends
        // on what that config names.
        Game::Init();
        SetBackpackUpgrade(0);
        flights = platform::GameObject::Create("Flights")->AddComponent<ThingsPositionManager>();
    }
    // Carriers made from now on read this Backpack upgrade value.
    void SetBackpackUpgrade(float value) {
        // Both upgrade values are given together, and the FarmerBackpack one stays 0 whatever
        // value is passed in.
        test_upgrades::UseValues({{UpgradeType::Backpack, value}, {UpgradeType::FarmerBackpack, 0}});
    }

    // The name is a resource path such as Tests/Wood. Resources owns the asset, and the returned
    // pointer is for use without deleting it.
    template <class T>
    static T* Add(const std::string& name) {
        return test_assets::Add<T>(name);
    }
    static platform::Template* AddTemplate(const std::string& name, const char* json) {
        return test_assets::AddTemplate(name, json);
    }
    static ThingConfig* MakeConfig(const std::string& name, ThingType* family, platform::Template* dynamic,
                                   platform::Template* dropped) {
        return test_assets::MakeConfig(name, family, dynamic, dropped);
    }
    ThingPtr Make(ThingConfig* config, platform::Vector3 position = {0, 0, 0}) {
        return config->CrateOne(position, platform::IdentityRotation(), platform::Vectors::one);
    }
    DropItemController* MakeGround() {
        return platform::GameObject::Create("Ground")->AddComponent<DropItemController>();
    }
    // A character with a backpack (its pile under a child root) and, when asked, a pick-up unit and a movement
    // that nothing drives but the test.
    BackPackController* MakeCarrier(const std::string& name, ThingContainerType type, bool pickUp = false,
                                    bool keepsDifferentTypes = false, bool savable = false, bool walks = false) {
        platform::GameObject* character = platform::GameObject::Create(name);
        // The character stays inactive while it is put together, so its components come alive with
        // the root, container type and flags already set. Activating it earlier would start the
        // backpack on default fields.
        character->SetActive(false);
        if (walks) character->AddComponent<PlayerMovement>()->SetEnabled(false);
        platform::GameObject* back = platform::GameObject::Create(name + "Back");
        back->transform()->SetParent(character->transform());
        // Set after the parent, so the offset is measured in the character's space: 1 up and 0.5
        // behind its origin.
        back->transform()->SetLocalPosition({0, 1, -0.5f});
        auto* backpack = character->AddComponent<BackPackController>();
        backpack->root = back->transform();
        backpack->thingContainerType = type;
        backpack->keepsDifferentTypes = keepsDifferentTypes;
        backpack->savable = savable;
        // Added after the backpack and before activation, so the unit wakes on an object that
        // already carries the backpack.
        if (pickUp) character->AddComponent<DropItemPickUpUnit>();
        character->SetActive(true);
        return backpack;
    }

    // These pointers are null until SetUp has run, and they do not own what they point to.
    ThingConfig* wood = nullptr;
    ThingConfig* stone = nullptr;
    ThingConfig* brick = nullptr;
    DropItemConfig* dropConfig = nullptr;
    ThingsPositionManager* flights = nullptr;
};
