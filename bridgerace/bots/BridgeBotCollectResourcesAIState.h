/*
 * Holds the settings that a brain can overwrite, the quota of the current visit and the slot being
 * walked to.
 */
#pragma once
#include "bridgerace/bots/BridgeBotBaseState.h"
#include "platform/core/Math.h"

#include <optional>

class BackPackController;
class ThingConfig;

// Gathers things of the bot's kind in its zone until it carries its quota or the zone has none left.
class BridgeBotCollectResourcesAIState : public BridgeBotBaseState {
public:
    // Lowest and highest quota. The brain's values replace this and chanceToSmartPick on Enter, so
    // the defaults count only for a bot without a brain.
    platform::Vector2 thingsCountToBridge{3, 7};
    float chanceToSmartPick = 0.3f;
    float thingSearchDelay = 0.3f;

    template <class V>
    void Fields(V& v) {
        BridgeBotBaseState::Fields(v);
        v("thingSearchDelay", thingSearchDelay);
    }

    void Initialize(BridgeGameBotAIController* controller) override;
    BridgeBotBaseState* NeedExitToNextState() override;
    void Enter(GroundItemZone* newActiveZone) override;
    bool AbleEnter() override;
    void CustomUpdate(float deltaTime) override;
    void ChangeCurrentBrain() override;

    int CurrentCountToBridge() const { return currentCountToBridge; }
    std::optional<int> DestinationSlot() const { return destinationThingInfo; }

private:
    void ChooseDestination();

    int currentCountToBridge = 0;
    const ThingConfig* myThing = nullptr;
    float nextThingSearchDelay = 0;
    // Index of a slot in the active zone, so it means nothing in another zone; empty when there is
    // nothing to walk to.
    std::optional<int> destinationThingInfo;
    platform::Ref<BackPackController> backPack;
};
