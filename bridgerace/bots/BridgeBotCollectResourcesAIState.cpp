/*
 * Walks the bot from one ground slot to the next inside its zone until it carries a quota drawn at
 * random on entry. Enter reads the brain, draws the quota and picks a first slot; CustomUpdate
 * then steers to that slot and picks another once its thing is gone. NeedExitToNextState compares
 * the backpack with the quota and asks the zone whether things of the kind are left.
 */
#include "bridgerace/bots/BridgeBotCollectResourcesAIState.h"

#include "bridgerace/bots/BridgeBotAIConfig.h"
#include "bridgerace/bots/BridgeBotMovementController.h"
#include "bridgerace/bots/BridgeGameBotAIController.h"
#include "bridgerace/items/GroundItemZone.h"
#include "economy/backpack/BackPackController.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"

#include <cmath>

BLOCKYARD_REGISTER(BridgeBotCollectResourcesAIState);

void BridgeBotCollectResourcesAIState::Initialize(BridgeGameBotAIController* controller) {
    BridgeBotBaseState::Initialize(controller);
    backPack = GetComponent<BackPackController>();
    myThing = backPack && !backPack->EstimatedThings().empty() ? backPack->EstimatedThings().front() : nullptr;
}

// May run in the middle of the state when the controller changes brains. The new chance counts
// from the next choice of slot, but a quota already drawn stays until the next Enter.
void BridgeBotCollectResourcesAIState::ChangeCurrentBrain() {
    const BridgeBotAIConfig* brain = aiController ? aiController->CurrentBrain() : nullptr;
    if (!brain) return;
    thingsCountToBridge = brain->ThingsCountToBridge;
    chanceToSmartPick = brain->ChanceToSmartPick;
}

void BridgeBotCollectResourcesAIState::Enter(GroundItemZone* newActiveZone) {
    BridgeBotBaseState::Enter(newActiveZone);
    ChangeCurrentBrain();
    // The added 1 gives the upper bound a full share of the draw: with 3 and 7 the range is 3 to
    // 8, and 7.6 floors to 7.
    currentCountToBridge =
        static_cast<int>(std::floor(platform::Random::Range(thingsCountToBridge.x, thingsCountToBridge.y + 1)));
    nextThingSearchDelay = 0;
    ChooseDestination();
}

void BridgeBotCollectResourcesAIState::ChooseDestination() {
    GroundItemZone* zone = ActiveZone();
    if (!zone) {
        destinationThingInfo.reset();
        return;
    }
    const int a = platform::Random::Range(0, 100);
    // A chance of 0.3 takes the closest thing for draws 0 to 29 and a random one from 30 on, since
    // 0.30 is not below 0.3.
    destinationThingInfo = chanceToSmartPick > static_cast<float>(a) / 100.0f
                               ? zone->GetClosestThingInfo(myThing, transform()->position())
                               : zone->GetRandomThingInfo(myThing);
}

void BridgeBotCollectResourcesAIState::CustomUpdate(float deltaTime) {
    GroundItemZone* zone = ActiveZone();
    if (!zone) return;
    nextThingSearchDelay -= deltaTime;
    if (nextThingSearchDelay < 0) {
        // The slot is kept while its thing still lies there, so the bot does not waver between
        // targets at every check.
        if (!destinationThingInfo || !zone->Slot(*destinationThingInfo).CurrentThing) ChooseDestination();
        nextThingSearchDelay = thingSearchDelay;
    }
    if (!movementController) return;
    // With no slot chosen, the bot heads for the middle of its zone's transform instead of
    // standing still.
    movementController->MoveToDestination(destinationThingInfo ? zone->Slot(*destinationThingInfo).Position
                                                               : zone->transform()->position());
}

BridgeBotBaseState* BridgeBotCollectResourcesAIState::NeedExitToNextState() {
    GroundItemZone* zone = ActiveZone();
    const int carried = backPack ? backPack->CountOfThings(myThing) : 0;
    if (zone && carried < currentCountToBridge && zone->HasThingsOfConfig(myThing)) return nullptr;
    return FindActiveInNextStates();
}

bool BridgeBotCollectResourcesAIState::AbleEnter() {
    return ActiveZone() != nullptr;
}
