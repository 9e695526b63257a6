/*
 * Splits the racers that fall below the course into the player and the bots. The trigger handler
 * is the way in: a player's fall stops the camera from following and brings up the restart panel,
 * while a bot's fall recolours the floor things to the player's kind, empties the bot's backpack
 * and switches the bot off. The services are looked up once at start, the player and the panels
 * anew at each fall.
 */
#include "bridgerace/course/BridgeRaceDeathZone.h"

#include "bridgerace/BridgeMainCamera.h"
#include "bridgerace/InGameControllerBridge.h"
#include "bridgerace/items/GroundItemController.h"
#include "bridgerace/panels/BridgeDeathCommentPanel.h"
#include "bridgerace/panels/BridgeRaceRestartPanel.h"
#include "bridgerace/panels/BridgeRaceUIController.h"
#include "economy/backpack/BackPackController.h"
#include "economy/things/ThingsPositionManager.h"
#include "frame/states/InGameContext.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/physics/CharacterController.h"
#include "player/units/UserUnit.h"

BLOCKYARD_REGISTER(BridgeRaceDeathZone);

namespace {
// The first entry of the backpack's estimated things stands for the racer's kind; null without a
// racer, a backpack or an entry.
const ThingConfig* OwnKind(platform::GameObject* racer) {
    auto* backpack = racer ? racer->GetComponent<BackPackController>() : nullptr;
    return backpack && !backpack->EstimatedThings().empty() ? backpack->EstimatedThings().front() : nullptr;
}
}  // namespace

void BridgeRaceDeathZone::Awake() {
    inGameController = InGameContext::Find<InGameControllerBase, InGameControllerBridge>();
    thingsPositionManager = InGameContext::Find<ThingsPositionManager>();
    groundItemController = InGameContext::Find<GroundItemController>();
}

// Only objects that carry a CharacterController themselves count, so a loose thing dropping in is
// ignored. Without a UserUnit the racer is taken for a bot.
void BridgeRaceDeathZone::OnTriggerEnter(platform::Collider* other) {
    if (!other || !other->gameObject()->GetComponent<platform::CharacterController>()) return;
    if (auto* player = other->gameObject()->GetComponent<UserUnit>())
        KillPlayer(player);
    else
        KillBot(other->gameObject());
}

void BridgeRaceDeathZone::KillPlayer(UserUnit*) {
    if (virtualCamera) {
        if (auto* race = virtualCamera->GetComponent<BridgeMainCamera>())
            race->StopAndDetach();
        else
            virtualCamera->follow = nullptr, virtualCamera->lookAt = nullptr;
    }
    if (auto* ui = InGameContext::Find<GameUIController, BridgeRaceUIController>())
        if (ui->RestartPanel()) ui->RestartPanel()->Show();
}

void BridgeRaceDeathZone::KillBot(platform::GameObject* unit) {
    if (!unit) return;
    const ThingConfig* from = OwnKind(unit);
    // The player comes after this zone in the race's scene.
    UserUnit* player = InGameContext::Find<UserUnit>();
    const ThingConfig* to = player ? OwnKind(player->gameObject()) : nullptr;
    if (groundItemController) groundItemController->ReplaceAll(from, to);
    // The count is read once before the loop, because each pass takes a thing out; an early null
    // ends the loop.
    if (auto* backpack = unit->GetComponent<BackPackController>())
        for (int count = backpack->Count(); count > 0; --count) {
            ThingPtr thing = backpack->GetAnyThing(nullptr);
            if (!thing) break;
            // Each thing draws its own time, and the same value goes to the move and to Destroy,
            // so the two stay matched.
            const float time = platform::Random::Range(0.3f, 0.6f);
            if (thingsPositionManager)
                thingsPositionManager->MoveToNewOwner(thing, nullptr, thing->Position(), platform::Vector3(0),
                                                      platform::Vector3(0), time, false);
            thing->Destroy(time);
        }
    unit->SetActive(false);
    if (auto* ui = InGameContext::Find<GameUIController, BridgeRaceUIController>())
        if (ui->BridgeDeathCommentPanel()) ui->BridgeDeathCommentPanel()->Show();
}
