/*
 * Builds the scene the movement tests share: a floor, a character of a chosen kind and an upgrades
 * service with known values. The engine has to exist first, then UpgradesFixture, then the
 * characters, whose speed depends on the service held by Game.
 */
#pragma once
#include "TestSupport.h"
#include "frame/Game.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "player/units/PlayerMovement.h"
#include "player/units/UnitBase.h"
#include "player/units/UserUnit.h"
#include "progression/CharacterUpgradesController.h"
#include "progression/UpgradesHelper.h"

#include <memory>
#include <string>

namespace player_test {

// top is the centre of the upper face, so the object itself sits half its height lower: at y =
// -0.5 by default, with the surface at 0.
inline platform::GameObject* MakeGround(const platform::Vector3& top = platform::Vector3(0),
                                        const platform::Vector3& size = platform::Vector3(60, 1, 60)) {
    auto* go = platform::GameObject::Create("Ground");
    go->transform()->SetPosition(top - platform::Vector3(0, size.y / 2, 0));
    go->AddComponent<platform::BoxCollider>()->SetSize(size);
    return go;
}

enum class Who { Player, Farmer, Other };

class FarmerUnit : public UnitBase {
public:
    ::UnitKind GetUnitKind() const override { return ::UnitKind::Farmer; }
};

// A character standing on its capsule: the player, a farm worker or another unit.
inline PlayerMovement* MakeCharacter(Who who = Who::Player,
                                     const platform::Vector3& at = platform::Vector3(0, 0.02f, 0), float speed = 3) {
    auto* go = platform::GameObject::Create("Character");
    // Kept inactive while it is put together, so that the capsule, the unit and the speed are all
    // in place when PlayerMovement first becomes active.
    go->SetActive(false);
    go->transform()->SetPosition(at);
    auto* cc = go->AddComponent<platform::CharacterController>();
    cc->SetRadius(0.4f);
    cc->SetHeight(1.8f);
    // Half the height of 1.8, which puts the bottom of the capsule at the object's own position.
    cc->SetCenter(platform::Vector3(0, 0.9f, 0));
    // Who::Other matches neither test and gets no unit component at all.
    if (who == Who::Player) go->AddComponent<UserUnit>();
    if (who == Who::Farmer) go->AddComponent<FarmerUnit>();
    auto* movement = go->AddComponent<PlayerMovement>();
    movement->speed = speed;
    go->SetActive(true);
    return movement;
}

// An upgrades service with Speed values 0, 0.5, 1 and FarmerMiningRate values 1, 0.8 in Game's slot, as Game.Init
// would set it; made after the engine, whose run keeps its config.
struct UpgradesFixture {
    testing_support::ScopedGameFolders folders;
    CharacterUpgradesController* upgrades = nullptr;

    UpgradesFixture() {
        folders.resources.Write("Configs/CharacterUpgradesConfig.json", R"({"type": "CharacterUpgradesConfig",
          "fields": {"upgrades": [
            {"UpgradeType": "Speed", "UpgradeLevels": [{"Value": 0}, {"Value": 0.5}, {"Value": 1}]},
            {"UpgradeType": "FarmerMiningRate", "UpgradeLevels": [{"Value": 1}, {"Value": 0.8}]}]}})");
        auto service = std::make_unique<CharacterUpgradesController>();
        upgrades = service.get();
        // Game owns the service from here on; upgrades is a plain pointer to it and is valid until
        // Game::Clear.
        Game::SetCharacterUpgradesController(std::move(service));
    }
    ~UpgradesFixture() { Game::Clear(); }
};

}  // namespace player_test
