/*
 * Keeps the bot's states, its brains and the zones found in the scene, and offers the states what
 * they need to choose their next move. The states read CurrentBrain and GetNextActiveZone, while
 * the two zone brain methods are for callers that compare the progress of racers.
 */
#pragma once
#include "bridgerace/bots/BridgeBotBaseState.h"
#include "bridgerace/characters/BridgeCharacterZoneIdentificator.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <vector>

class BridgeBotAIConfig;
class BridgeBotBaseState;
class BridgeCharacterZoneIdentificator;
class BridgeController;
class GroundItemZone;
class InGameControllerBridge;

// A bot's brain and state machine: runs the active state every frame of play and switches to the catch-up brain
// while the bot is behind the player.
class BridgeGameBotAIController : public platform::Component {
public:
    int currentBrainId = 0;
    // Order matters: currentBrainId indexes this list, and the last entry doubles as the catch-up
    // brain.
    std::vector<BridgeBotAIConfig*> botBrains;
    // Start appends activeState when it is missing here, so that it is initialized too.
    std::vector<platform::Ref<BridgeBotBaseState>> states;
    platform::Ref<BridgeBotBaseState> activeState;

    template <class V>
    void Fields(V& v) {
        v("currentBrainId", currentBrainId);
        v("botBrains", botBrains);
        v("states", states);
        v("activeState", activeState);
    }

    void Start() override;
    void Update() override;

    const BridgeBotAIConfig* CurrentBrain() const { return currentBrain; }
    // Does not tell the active state, unlike SetDestinationZoneBrain and UpdateMyZoneBrain; a
    // collecting state picks the brain up on its next Enter.
    void SetCurrentBrain(const BridgeBotAIConfig* brain) { currentBrain = brain; }
    BridgeBotBaseState* ActiveState() const { return activeState.Get(); }
    int DestinationZoneId() const { return destinationZoneId; }
    BridgeCharacterZoneIdentificator* ZoneIdentificator() const { return zoneIdentificator.Get(); }
    const std::vector<platform::Ref<GroundItemZone>>& Zones() const { return zones; }

    void SetDefaultBrain();
    void SetDestinationZoneBrain(int maxLevel);
    void UpdateMyZoneBrain();
    GroundItemZone* GetNextActiveZone(BridgeController* bridge) const;

private:
    const BridgeBotAIConfig* currentBrain = nullptr;
    platform::Ref<InGameControllerBridge> gameController;
    std::vector<platform::Ref<GroundItemZone>> zones;
    // Zone count at which the default brain returns; -1 once that has happened, which makes
    // UpdateMyZoneBrain do nothing.
    int destinationZoneId = 0;
    platform::Ref<BridgeCharacterZoneIdentificator> zoneIdentificator;
};
