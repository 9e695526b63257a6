/*
 * Keeps the exit gate open while at least one admitted racer is inside its trigger. Entering adds
 * a racer to activeFor and leaving takes it out, and the animator flag follows that list. The
 * parent bridge's closing event bans a racer from opening the gate again.
 */
#include "bridgerace/course/GateExit.h"

#include "bridgerace/course/BridgeController.h"
#include "economy/backpack/BackPackController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/physics/Collider.h"
#include "player/units/OnTriggerObserver.h"

#include <algorithm>

BLOCKYARD_REGISTER(GateExit);

namespace {
BackPackController* RacerOf(platform::Collider* other) {
    return other ? other->gameObject()->GetComponent<BackPackController>() : nullptr;
}
}  // namespace

void GateExit::Awake() {
    animator = GetComponent<platform::Animator>();
    if (triger) {
        platform::GameObject* go = triger->gameObject();
        auto* observer = go->GetComponent<OnTriggerObserver>();
        if (!observer) observer = go->AddComponent<OnTriggerObserver>();
        enter_ = observer->OnEnter.Subscribe(
            [this](OnTriggerObserver*, platform::Collider* other) { Enter(RacerOf(other)); });
        exit_ =
            observer->OnExit.Subscribe([this](OnTriggerObserver*, platform::Collider* other) { Exit(RacerOf(other)); });
    }
    bridgeController = GetComponentInParent<BridgeController>(true);
    if (bridgeController)
        closed_ = bridgeController->OnClosedFor.Subscribe([this](BridgeController*, BackPackController* racer) {
            // The ban only blocks later entries: a racer already inside stays in activeFor, and
            // the gate stays open for it, until it leaves.
            if (racer && !IsBanned(racer)) banned.emplace_back(racer);
        });
}

// The null test comes first because a Ref to a destroyed racer also reads as null and would
// otherwise match.
bool GateExit::Contains(const std::vector<platform::Ref<BackPackController>>& set, const BackPackController* racer) {
    return racer && std::any_of(set.begin(), set.end(), [&](const auto& r) { return r.Get() == racer; });
}

void GateExit::Enter(BackPackController* racer) {
    // Keeps each racer in the list once, so a single exit is enough to remove it.
    if (!racer || IsBanned(racer) || IsOpenFor(racer)) return;
    activeFor.emplace_back(racer);
    if (animator) animator->SetBool(OPEN_KEY, true);
}

void GateExit::Exit(BackPackController* racer) {
    if (!IsOpenFor(racer)) return;
    std::erase_if(activeFor, [&](const auto& r) { return r.Get() == racer || !r; });
    UpdateGate();
}

// Clears out destroyed racers, which could otherwise hold the gate open. With A and B inside, A
// leaving keeps it open; B leaving then closes it.
void GateExit::UpdateGate() {
    std::erase_if(activeFor, [](const auto& r) { return !r; });
    if (animator) animator->SetBool(OPEN_KEY, !activeFor.empty());
}
