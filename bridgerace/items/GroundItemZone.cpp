/*
 * Builds its slots in Awake from the spawn points of the same object, then fills a share of them
 * in Start. A slot's TargetThing is its reservation and outlives the thing in it: pick-up clears
 * only CurrentThing, and the controller later asks SpawnItem to refill a slot of that kind. When
 * an entering bridge closes for a racer, the zone reserves slots for the racer's kind, closes the
 * other entering bridges for it and updates the bots.
 */
#include "bridgerace/items/GroundItemZone.h"

#include "bridgerace/bots/BridgeGameBotAIController.h"
#include "bridgerace/characters/BridgeCharacterZoneIdentificator.h"
#include "bridgerace/course/BridgeController.h"
#include "bridgerace/items/GroundItemController.h"
#include "bridgerace/items/GroundItemPickUpUnit.h"
#include "economy/backpack/BackPackController.h"
#include "economy/things/ThingConfig.h"
#include "economy/things/ThingsPositionManager.h"
#include "frame/helpers/ActionExtensions.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "player/units/UserUnit.h"
#include "world/mining/ISpawnZone.h"

#include <cmath>
#include <limits>

BLOCKYARD_REGISTER(GroundItemZone);

using platform::Vector3;

void GroundItemZone::Awake() {
    positionManager = InGameContext::Find<ThingsPositionManager>();
    groundItemController = InGameContext::Find<GroundItemController>();
    if (groundItemController)
        subscriptions_.push_back(groundItemController->OnThingReplaced.Subscribe(
            [this](const ThingPtr& oldThing, const ThingPtr& newThing) { OnThingReplaced(oldThing, newThing); }));
    if (auto* spawnZone = GetComponent<ISpawnZone>())
        if (auto points = spawnZone->GetSpawnPoints())
            for (const Vector3& p : *points)
                allPositions.push_back(PositionInfo{p, nullptr, nullptr});
    for (auto& bridge : enterBridges)
        if (bridge)
            subscriptions_.push_back(bridge->OnClosedFor.Subscribe(
                [this](BridgeController* b, BackPackController* unit) { BridgeOnOnClosedFor(b, unit); }));
}

void GroundItemZone::Start() {
    // Spawning waits for Start because the controller must have subscribed to OnNewThing first;
    // things spawned before that would have no record and would not be replaced.
    StartSpawn();
}

void GroundItemZone::StartSpawn() {
    const int slots = static_cast<int>(allPositions.size());
    for (const StartSpawnInfo& entry : startSpawns) {
        // Rounded down: a Factor of 0.25 on 30 slots gives 7 things. The first spawn that fails
        // ends the whole method, later entries included.
        const int n = static_cast<int>(std::floor(entry.Factor * static_cast<float>(slots)));
        for (int i = 0; i < n; ++i)
            if (!SpawnItem(entry.Thing, true)) return;
    }
}

ThingPtr GroundItemZone::SpawnItem(const ThingConfig* thingToSpawn, bool inEmptySlots) {
    if (!thingToSpawn || allPositions.empty()) return nullptr;
    const int count = static_cast<int>(allPositions.size());
    // Scans the slots once from a random start, wrapping round: with 5 slots and start 3 the order
    // is 3, 4, 0, 1, 2.
    const int start = platform::Random::Range(0, count);
    for (int step = 0; step < count; ++step) {
        const int index = (start + step) % count;
        const PositionInfo& slot = allPositions[index];
        // A slot without TargetThing is free and is used only with inEmptySlots; a slot reserved
        // for this kind qualifies either way once its thing is gone.
        if ((!slot.TargetThing && inEmptySlots) || (slot.TargetThing == thingToSpawn && !slot.CurrentThing))
            return SpawnItem(thingToSpawn, index);
    }
    return nullptr;
}

// The index must be valid and the slot empty. Neither is checked here: the other overload picks an
// empty slot, and ReplaceAll clears the slot first.
ThingPtr GroundItemZone::SpawnItem(const ThingConfig* thingToSpawn, int index) {
    PositionInfo& slot = allPositions[index];
    auto* kind = const_cast<ThingConfig*>(thingToSpawn);
    const Vector3 scale(thingScale);
    ThingPtr thing = kind->CrateOne(slot.Position, platform::IdentityRotation(), scale);
    if (!thing) return nullptr;
    if (positionManager)
        positionManager->MoveToNewOwner(thing, transform(), transform()->InverseTransformPoint(slot.Position),
                                        Vector3(0), scale);
    else
        thing->SetParent(transform());
    // Set only once the thing exists, so a failed creation reserves nothing, and before the event,
    // so subscribers find the slot filled.
    slot.TargetThing = thingToSpawn;
    slot.CurrentThing = thing;
    ActionExtensions::SafeInvoke(OnNewThing, this, thing);
    return thing;
}

void GroundItemZone::UpdatePickUp(GroundItemPickUpUnit* unit) {
    const Vector3 at = unit->transform()->position();
    for (PositionInfo& slot : allPositions) {
        if (!slot.CurrentThing) continue;
        if (glm::distance(at, slot.CurrentThing->Position()) >= unit->PickUpRadius()) continue;
        // Asked anew for each slot, as a thing just added can fill the backpack. A yes also means
        // that Container() is not null.
        if (!unit->CanAddThing(slot.CurrentThing)) continue;
        ThingPtr thing = std::move(slot.CurrentThing);
        slot.CurrentThing = nullptr;
        unit->Container()->AddThing(thing, true);
    }
}

void GroundItemZone::ReplaceAll(const ThingConfig* from, const ThingConfig* to) {
    if (!from) return;
    for (int i = 0; i < static_cast<int>(allPositions.size()); ++i) {
        PositionInfo& slot = allPositions[i];
        if (slot.TargetThing != from) continue;
        // A null `to` frees the slot. Otherwise the slot gets a new thing below even if its old
        // one had already been picked up.
        slot.TargetThing = to;
        if (slot.CurrentThing) {
            ThingPtr old = std::move(slot.CurrentThing);
            slot.CurrentThing = nullptr;
            old->Destroy();
        }
        if (to) SpawnItem(to, i);
    }
}

// TargetThing stays as it was, so the slot remains reserved for the original kind, which is also
// the kind the controller's record keeps.
void GroundItemZone::OnThingReplaced(const ThingPtr& oldThing, const ThingPtr& newThing) {
    for (PositionInfo& slot : allPositions)
        if (slot.CurrentThing && slot.CurrentThing == oldThing) slot.CurrentThing = newThing;
}

void GroundItemZone::BridgeOnOnClosedFor(BridgeController* bridge, BackPackController* unitBackpack) {
    if (!unitBackpack || unitBackpack->EstimatedThings().empty()) return;
    const ThingConfig* kind = unitBackpack->EstimatedThings().front();
    // With factor 0.2 and 32 slots the quota is 6; a kind already holding 2 slots leads to at most
    // 4 spawns. Emptied slots count, since CountOf looks at reservations.
    const int quota = static_cast<int>(std::floor(factorForEnterUnits * static_cast<float>(allPositions.size())));
    for (int reserved = CountOf(kind); reserved < quota; ++reserved)
        if (!SpawnItem(kind, true)) break;
    for (auto& other : enterBridges)
        if (other && other.Get() != bridge) other->CloseFor(unitBackpack);
    auto* identificator = unitBackpack->GetComponent<BridgeCharacterZoneIdentificator>();
    if (!identificator || !identificator->SetActiveZone(this)) return;
    // A bot that arrives refreshes only its own brain; the player's arrival passes the player's
    // zone id to the bots found.
    if (!unitBackpack->GetComponent<UserUnit>()) {
        if (auto* bot = unitBackpack->GetComponent<BridgeGameBotAIController>()) bot->UpdateMyZoneBrain();
        return;
    }
    // Bots behind the player switch to their catch-up brain.
    for (BridgeGameBotAIController* bot : platform::Scene::FindObjectsOfType<BridgeGameBotAIController>())
        bot->SetDestinationZoneBrain(identificator->ActiveZoneId());
}

int GroundItemZone::CountOf(const ThingConfig* thingConfig) const {
    int count = 0;
    for (const PositionInfo& slot : allPositions)
        count += slot.TargetThing == thingConfig ? 1 : 0;
    return count;
}

bool GroundItemZone::HasThingsOfConfig(const ThingConfig* config) const {
    for (const PositionInfo& slot : allPositions)
        if (slot.TargetThing == config && slot.CurrentThing) return true;
    return false;
}

std::optional<int> GroundItemZone::GetClosestThingInfo(const ThingConfig* config, const Vector3& point) const {
    std::optional<int> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(allPositions.size()); ++i) {
        const PositionInfo& slot = allPositions[i];
        if (slot.TargetThing != config || !slot.CurrentThing) continue;
        const Vector3 d = slot.CurrentThing->Position() - point;
        // Squared distance is enough for comparing. A tie keeps the lower index, and the result
        // indexes AllPositions().
        const float distance = glm::dot(d, d);
        if (!best || distance < bestDistance) best = i, bestDistance = distance;
    }
    return best;
}

std::optional<int> GroundItemZone::GetRandomThingInfo(const ThingConfig* config) const {
    std::vector<int> filled;
    for (int i = 0; i < static_cast<int>(allPositions.size()); ++i)
        if (allPositions[i].TargetThing == config && allPositions[i].CurrentThing) filled.push_back(i);
    if (filled.empty()) return std::nullopt;
    return filled[platform::Random::Range(0, static_cast<int>(filled.size()))];
}

// The result is a squared distance: a nearest slot 3 off on x and 4 on z gives 25. Filled and
// empty slots count alike, and a zone without slots gives the largest float.
float GroundItemZone::GetClosestDistance(const Vector3& point) const {
    float best = std::numeric_limits<float>::max();
    for (const PositionInfo& slot : allPositions) {
        const Vector3 d = slot.Position - point;
        best = std::min(best, glm::dot(d, d));
    }
    return best;
}
