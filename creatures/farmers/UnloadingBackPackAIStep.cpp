/*
 * Steers a worker home and keeps it there until its backpack is empty and the farm has room. While
 * the farm is full it heads for a sit spot and sits; once there is room it stands up and goes to
 * the spot of its index. Zone and climb changes trigger an extra think, and Exit ends those
 * subscriptions and clears the sitting state.
 */
#include "creatures/farmers/UnloadingBackPackAIStep.h"

#include "creatures/ai/AIMovementController.h"
#include "economy/backpack/BackPackController.h"
#include "economy/farms/FarmController.h"
#include "frame/landscape/IInLandscapeZone.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "player/units/CharacterAnimatorController.h"
#include "player/units/UnitMovementStatesController.h"

using platform::Vector3;

void UnloadingBackPackAIStep::Initialize(FarmController* originFarm, platform::GameObject* unit,
                                         BaseFarmerAIStep* newNextStep, int index, float delay) {
    BaseFarmerAIStep::Initialize(originFarm, unit, newNextStep, index, delay);
    characterAnimatorController = unit->GetComponent<CharacterAnimatorController>();
    isSit = false;
}

bool UnloadingBackPackAIStep::AbleExit() {
    FarmController* home = farm.Get();
    // A full farm holds even a worker with nothing to carry; a missing backpack counts as empty.
    if (home && home->IsFull()) return false;
    BackPackController* backpack = backPack.Get();
    return !backpack || backpack->IsEmpty();
}

void UnloadingBackPackAIStep::Enter() {
    SteerTo(GetFarmSpawnPoint(-1));
    auto thinkNow = [this] {
        // Time never runs below zero, so -1 opens the gate in Think and the worker reacts to the
        // change at once.
        nextLogicTime = -1;
        Think();
    };
    if (landscapeZone)
        zoneSubscription =
            landscapeZone->OnLandscapeZoneChanged().Subscribe([thinkNow](LandscapeZoneConfig*) { thinkNow(); });
    if (UnitMovementStatesController* states = unitMovementStatesController.Get())
        climbChangeSubscription = states->OnClimbStateChanged.Subscribe(thinkNow);
}

void UnloadingBackPackAIStep::Think() {
    if (SteerClimb()) return;
    const float now = platform::Time::time();
    if (now < nextLogicTime) return;
    // The random gap of 0.04 to 0.15 s drops a regular think that falls right after one set off by
    // a change.
    nextLogicTime = now + platform::Random::Range(MIN_THINK_JITTER, MAX_THINK_JITTER);
    FarmController* home = farm.Get();
    if (!home) return;
    if (home->IsFull()) {
        if (isSit) return;
        if (chosenSitPoint) {
            // Squared units: 0.5 means about 0.71 from the spot.
            if (AIMovementController::SqrDistance(Position(), *chosenSitPoint) < SQR_SIT_DISTANCE) {
                SetSit(true);
                return;
            }
        }
        // A worker whose index has no sit spot keeps the random one it was given.
        std::optional<Vector3> next = GetFarmSitPoint();
        if (InFarmZone() && chosenSitPoint && !OwnSitPoint()) next = chosenSitPoint;
        // The sit spot is stored only inside the farm's zone; outside it the point is just steered
        // to.
        if (InFarmZone()) chosenSitPoint = next;
        SteerTo(next);
        return;
    }
    TryStand();
    chosenSitPoint.reset();
    SteerTo(GetFarmSpawnPoint(farmerIndex));
}

void UnloadingBackPackAIStep::SetSit(bool sit) {
    isSit = sit;
    if (CharacterAnimatorController* animator = characterAnimatorController.Get()) animator->SetSit(sit);
}

void UnloadingBackPackAIStep::TryStand() {
    if (isSit) SetSit(false);
}

void UnloadingBackPackAIStep::Exit() {
    TryStand();
    chosenSitPoint.reset();
    zoneSubscription.Reset();
    climbChangeSubscription.Reset();
}
