/*
 * Picks one exit bridge of the bot's zone and walks the bot along it until the bridge is finished
 * for the bot's kind or the backpack runs out. BridgeGameBotAIController asks NeedExitToNextState
 * first each frame and runs CustomUpdate only when that returns null. No step is placed from here:
 * the walk brings the bot onto the bridge, whose own routine takes things out of the backpack.
 * Enter has to come first, since it chooses activeBridge and opens the search that may still
 * change it.
 */
#include "bridgerace/bots/BridgeBotBuildBridgeAIState.h"

#include "bridgerace/bots/BridgeBotMovementController.h"
#include "bridgerace/bots/BridgeGameBotAIController.h"
#include "bridgerace/course/BridgeController.h"
#include "bridgerace/items/GroundItemZone.h"
#include "economy/backpack/BackPackController.h"
#include "platform/core/Registration.h"

#include <limits>

BLOCKYARD_REGISTER(BridgeBotBuildBridgeAIState);

void BridgeBotBuildBridgeAIState::Initialize(BridgeGameBotAIController* controller) {
    BridgeBotBaseState::Initialize(controller);
    backPack = GetComponent<BackPackController>();
    estimatedThingConfig =
        backPack && !backPack->EstimatedThings().empty() ? backPack->EstimatedThings().front() : nullptr;
}

BridgeController* BridgeBotBuildBridgeAIState::BetterBridge() {
    // Resetting the timer here also covers the call from Enter, so the next search is a full delay
    // away.
    nextResearchBridgeTime = researchBridgeDelay;
    GroundItemZone* zone = ActiveZone();
    if (!zone) return nullptr;
    BridgeController* withOwn = nullptr;
    for (const auto& bridge : zone->ExitBridges())
        if (bridge && bridge->GetThingsCount(estimatedThingConfig) > 0) withOwn = bridge.Get();
    if (withOwn) return withOwn;
    BridgeController* best = nullptr;
    int fewest = std::numeric_limits<int>::max();
    float nearest = std::numeric_limits<float>::max();
    for (const auto& bridge : zone->ExitBridges()) {
        if (!bridge) continue;
        // At this point no bridge holds a step of the bot's kind. A full bridge of one single kind
        // scores 0, the same as an empty one, so distance decides between those two; a mixed
        // bridge of 6 steps scores 6.
        const int foreign = bridge->FullyCompletedForSomeone()
                                ? 0
                                : bridge->TotalThingsCount() - bridge->GetThingsCount(estimatedThingConfig);
        const platform::Vector3 d =
            (bridge->StartPoint() ? bridge->StartPoint()->position() : bridge->transform()->position()) -
            transform()->position();
        const float distance = glm::dot(d, d);
        if (!best || foreign < fewest || (foreign == fewest && distance < nearest))
            best = bridge.Get(), fewest = foreign, nearest = distance;
    }
    return best;
}

void BridgeBotBuildBridgeAIState::Enter(GroundItemZone* newActiveZone) {
    BridgeBotBaseState::Enter(newActiveZone);
    activeBridge = BetterBridge();
    if (backPack)
        thingRemoved_ = backPack->OnThingRemoved.Subscribe([this](Thing*) {
            // The first thing to leave the backpack ends the search, so the bot does not change
            // bridges halfway; dropping the subscription makes this happen once per Enter.
            researchBridge = false;
            thingRemoved_.Reset();
        });
    researchBridge = true;
}

void BridgeBotBuildBridgeAIState::CustomUpdate(float deltaTime) {
    if (researchBridge) {
        nextResearchBridgeTime -= deltaTime;
        if (nextResearchBridgeTime <= 0) {
            activeBridge = BetterBridge();
            // With five or more steps of its own on a bridge, the bot stops comparing even before
            // it has placed one in this visit.
            if (activeBridge && activeBridge->GetThingsCount(estimatedThingConfig) > 4) researchBridge = false;
        }
    }
    if (!activeBridge || !activeBridge->StartPoint() || !activeBridge->EndPoint() || !movementController) return;
    // Up to the start first, so the path cannot lead onto the far end over a neighbouring bridge.
    const bool before = activeBridge->GetLineIndex(transform()->position()) < -0.5f;
    movementController->MoveToDestination(before ? activeBridge->StartPoint()->position()
                                                 : activeBridge->EndPoint()->position());
}

// Has to run before FindActiveInNextStates: the following states test their zone in AbleEnter,
// where null shuts out collecting and admits the run to the finish. The zone is null when no zone
// lists this bridge among its enter bridges.
void BridgeBotBuildBridgeAIState::MoveOnToNextZone() {
    GroundItemZone* next = aiController ? aiController->GetNextActiveZone(activeBridge.Get()) : nullptr;
    SetActiveZone(next);
    HandZoneToNextStates(next);
    activeBridge = nullptr;
}

BridgeBotBaseState* BridgeBotBuildBridgeAIState::NeedExitToNextState() {
    const bool finished = activeBridge && activeBridge->FinishedForConfig(estimatedThingConfig);
    // An empty backpack ends the state even on an unfinished bridge; the zone then stays the same,
    // so the bot can gather more for it.
    if (!backPack || backPack->IsEmpty()) {
        if (finished) MoveOnToNextZone();
        return FindActiveInNextStates();
    }
    if (!activeBridge) return FindActiveInNextStates();
    if (!finished) return nullptr;
    MoveOnToNextZone();
    return FindActiveInNextStates();
}

void BridgeBotBuildBridgeAIState::Exit() {
    thingRemoved_.Reset();
}

bool BridgeBotBuildBridgeAIState::AbleEnter() {
    return backPack && !backPack->IsEmpty();
}
