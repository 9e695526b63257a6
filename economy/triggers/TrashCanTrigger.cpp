/*
 * Empties the player's backpack into the bin on a timer that shortens as the visit goes on.
 * OnTriggerEnter starts ThrowRoutine, which alternates ThrowTop with a pause; ThrowTop counts the
 * throw and picks the next pause through DropSpeedAfter. Leaving stops the routine and resets both
 * count and pause.
 */
#include "economy/triggers/TrashCanTrigger.h"

#include "economy/backpack/BackPackController.h"
#include "economy/things/Thing.h"
#include "economy/things/ThingsPositionManager.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "player/units/CharacterSoundsController.h"
#include "player/units/UserUnit.h"

#include <algorithm>

BLOCKYARD_REGISTER(TrashCanTrigger);

namespace {
// The pause when no stage is authored.
constexpr float FALLBACK_SPEED = 0.1f;

bool IsPlayer(platform::Collider* other) {
    return other && other->GetComponent<UserUnit>();
}
}  // namespace

void TrashCanTrigger::Awake() {
    positionManager = InGameContext::Find<ThingsPositionManager>();
    if (thingsSpeedCoefficients.empty() || thingsSpeedCoefficients.size() < thingsCountAfterDestroyed.size())
        platform::Log::Error("TrashCanTrigger {0}: fewer pauses than stages", gameObject()->Name());
    currentDropSpeed = SpeedOfStage(0);
}

float TrashCanTrigger::SpeedOfStage(size_t stage) const {
    if (thingsSpeedCoefficients.empty()) return FALLBACK_SPEED;
    // Stages past the end reuse the last pause: with two pauses, stage 2 reads index 1. The empty
    // check above keeps size() - 1 from wrapping around.
    return thingsSpeedCoefficients[std::min(stage, thingsSpeedCoefficients.size() - 1)];
}

float TrashCanTrigger::DropSpeedAfter(int thrown) const {
    const auto& counts = thingsCountAfterDestroyed;
    // With the default tables, 10 throws still give 0.1, 11 give 0.07 and 19 give 0.045; from 25
    // on, the last pause applies directly. The stage counts must ascend, since the first match
    // wins.
    if (!counts.empty() && thrown < counts.back()) {
        for (size_t stage = 0; stage < counts.size(); ++stage)
            if (counts[stage] >= thrown) return SpeedOfStage(stage);
    }
    return thingsSpeedCoefficients.empty() ? FALLBACK_SPEED : thingsSpeedCoefficients.back();
}

void TrashCanTrigger::OnTriggerEnter(platform::Collider* other) {
    if (!IsPlayer(other)) return;
    backPackController = other->GetComponent<BackPackController>();
    soundsController = other->GetComponent<CharacterSoundsController>();
    StopRoutine(throwing);
    throwing = StartRoutine(ThrowRoutine());
}

void TrashCanTrigger::OnTriggerExit(platform::Collider* other) {
    if (!IsPlayer(other)) return;
    StopRoutine(throwing);
    droppedThingsCount = 0;
    currentDropSpeed = SpeedOfStage(0);
}

platform::Routine TrashCanTrigger::ThrowRoutine() {
    while (true) {
        // Nothing is thrown while the backpack reports movement; the check is repeated every
        // frame.
        while (backPackController && backPackController->IsMove())
            co_await platform::NextFrame{};
        ThrowTop();
        // Read after ThrowTop, so a new stage's pause already follows the throw that reached it.
        co_await platform::Seconds{currentDropSpeed};
    }
}

void TrashCanTrigger::ThrowTop() {
    BackPackController* backpack = backPackController.Get();
    if (!backpack || backpack->IsEmpty()) return;
    ThingPtr thing = backpack->GetThing(nullptr);
    if (!thing) return;
    platform::Transform* target = targeTransform ? targeTransform.Get() : transform();
    if (ThingsPositionManager* flights = positionManager.Get()) {
        // Without an owner the position is in world space, and the zero scale makes the thing
        // shrink away as it flies.
        flights->MoveToNewOwner(thing, nullptr, target->position(), platform::Vector3(0), platform::Vector3(0),
                                THROW_FLIGHT_TIME, true);
    } else {
        thing->SetParent(nullptr);
        thing->SetPosition(target->position());
    }
    if (CharacterSoundsController* sounds = soundsController.Get()) sounds->PlayDropToTrash();
    // The delay equals the flight time, so the thing stays visible until it reaches the bin.
    thing->Destroy(THROW_FLIGHT_TIME);
    ++droppedThingsCount;
    currentDropSpeed = DropSpeedAfter(droppedThingsCount);
}
