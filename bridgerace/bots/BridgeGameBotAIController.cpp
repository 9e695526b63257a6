/*
 * Drives one bot through its states and decides which brain they read. Start prepares the states
 * and enters the active one with the nearest zone; Update then either runs that state or changes
 * to the one it names, passing the zone along. The brain can be swapped for the last in the list
 * until the bot has reached a given zone count, and the active state is told of each such swap.
 */
#include "bridgerace/bots/BridgeGameBotAIController.h"

#include "bridgerace/InGameControllerBridge.h"
#include "bridgerace/bots/BridgeBotAIConfig.h"
#include "bridgerace/bots/BridgeBotBaseState.h"
#include "bridgerace/characters/BridgeCharacterZoneIdentificator.h"
#include "bridgerace/course/BridgeController.h"
#include "bridgerace/items/GroundItemZone.h"
#include "frame/states/InGameContext.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <limits>

BLOCKYARD_REGISTER(BridgeGameBotAIController);

void BridgeGameBotAIController::Start() {
    zoneIdentificator = GetComponent<BridgeCharacterZoneIdentificator>();
    // Has to precede the Enter call below, because the collecting state reads CurrentBrain as it
    // enters.
    SetDefaultBrain();
    gameController = InGameContext::Find<InGameControllerBase, InGameControllerBridge>();
    if (activeState && std::find(states.begin(), states.end(), activeState) == states.end())
        states.push_back(activeState);
    // Next states are prepared as well, as they may be absent from the list. A state reachable in
    // several ways is therefore initialized several times, and Initialize must bear that.
    for (auto& state : states) {
        if (!state) continue;
        state->Initialize(this);
        for (auto& next : state->NextStates())
            if (next) next->Initialize(this);
    }
    zones.clear();
    GroundItemZone* start = nullptr;
    float best = std::numeric_limits<float>::max();
    for (GroundItemZone* zone : platform::Scene::FindObjectsOfType<GroundItemZone>()) {
        zones.emplace_back(zone);
        const float d = zone->GetClosestDistance(transform()->position());
        if (!start || d < best) start = zone, best = d;
    }
    if (activeState) activeState->Enter(start);
}

void BridgeGameBotAIController::Update() {
    if (!gameController || gameController->GameState() != ::GameState::InGame || !activeState) return;
    // The exit test comes before the update, so a newly entered state gets its first CustomUpdate
    // in a later frame.
    BridgeBotBaseState* next = activeState->NeedExitToNextState();
    if (!next) {
        activeState->CustomUpdate(platform::Time::deltaTime());
        return;
    }
    activeState->Exit();
    // The zone is read from the old state after its exit test, which may just have moved it on to
    // the next floor; activeState must not be replaced before that.
    next->Enter(activeState->ActiveZone());
    activeState = next;
}

void BridgeGameBotAIController::SetDefaultBrain() {
    if (botBrains.empty()) return;
    // The id is clamped into the list: with three brains, -1 gives the first and 7 the last.
    currentBrain =
        botBrains[std::min<std::size_t>(static_cast<std::size_t>(std::max(currentBrainId, 0)), botBrains.size() - 1)];
}

void BridgeGameBotAIController::SetDestinationZoneBrain(int maxLevel) {
    // A bot that has already reached maxLevel keeps its brain. One at 1 with a maxLevel of 3 gets
    // the last brain until its own count is 3.
    if (!zoneIdentificator || zoneIdentificator->ActiveZoneId() >= maxLevel || botBrains.empty()) return;
    destinationZoneId = maxLevel;
    currentBrain = botBrains.back();
    if (activeState) activeState->ChangeCurrentBrain();
}

void BridgeGameBotAIController::UpdateMyZoneBrain() {
    if (!zoneIdentificator || destinationZoneId < 0 || zoneIdentificator->ActiveZoneId() < destinationZoneId) return;
    destinationZoneId = -1;
    SetDefaultBrain();
    if (activeState) activeState->ChangeCurrentBrain();
}

// Finds the zone that the bridge leads into. Null means that no zone is entered over it, which the
// bot states treat as being past the last floor.
GroundItemZone* BridgeGameBotAIController::GetNextActiveZone(BridgeController* bridge) const {
    for (const auto& zone : zones)
        if (zone)
            for (const auto& enter : zone->EnterBridges())
                if (enter.Get() == bridge) return zone.Get();
    return nullptr;
}
