/*
 * Changes the number of things a racer carries, once, then destroys the gate. Initialise writes
 * the label and hooks the trigger; an entering collider leads to Pass, which compares the carried
 * count with the computed one and spawns or removes the difference. Both of those work on the
 * racer Pass has just stored in backPack.
 */
#include "bridgerace/course/GateController.h"

#include "economy/backpack/BackPackController.h"
#include "economy/things/ThingConfig.h"
#include "economy/things/ThingsPositionManager.h"
#include "frame/states/InGameContext.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/TextMesh.h"
#include "player/units/OnTriggerObserver.h"

#include <algorithm>

BLOCKYARD_REGISTER(GateController);

std::string GateController::Label(Operation operation, int variable) {
    switch (operation) {
        case Operation::ToAdd:
            return "+" + std::to_string(variable);
        case Operation::ToSubtract:
            return "-" + std::to_string(variable);
        case Operation::Multiply:
            return "*" + std::to_string(variable);
        case Operation::Divide:
            return "/" + std::to_string(variable);
    }
    // Reached for a value outside the enum; Initialise then leaves the text mesh as it was.
    return {};
}

// Adding or multiplying never lowers the count, and subtracting or dividing never raises it.
// Carrying 4, a multiply by 3 gives 4 + (12 - 4) = 12, by 0 it leaves 4; carrying 3, subtracting 5
// is clamped to 3 and gives 0; 7 divided by 2 gives 3. The clamp needs carried to be zero or more.
int GateController::CountAfter(Operation operation, int carried, int variable) {
    switch (operation) {
        case Operation::ToAdd:
            return carried + std::max(variable, 0);
        case Operation::ToSubtract:
            return carried - std::clamp(variable, 0, carried);
        case Operation::Multiply:
            return carried + std::max(carried * variable - carried, 0);
        case Operation::Divide:
            return carried / std::max(variable, 1);
    }
    return carried;
}

void GateController::Awake() {
    thingsPositionManager = InGameContext::Find<ThingsPositionManager>();
    Initialise();
}

void GateController::Initialise() {
    if (textOfAktion) {
        const std::string label = Label(currentOperation, variable);
        if (!label.empty()) textOfAktion->text = label;
    }
    // Without a trigger the gate is only labelled and does not react to racers.
    if (!trigger) return;
    platform::GameObject* go = trigger->gameObject();
    auto* observer = go->GetComponent<OnTriggerObserver>();
    if (!observer) observer = go->AddComponent<OnTriggerObserver>();
    enter_ = observer->OnEnter.Subscribe([this](OnTriggerObserver*, platform::Collider* other) {
        if (other) Pass(other->gameObject()->GetComponent<BackPackController>());
    });
}

void GateController::Pass(BackPackController* racer) {
    backPack = racer;
    // An empty-handed racer, or a collider without a backpack, does not use the gate up.
    if (!racer || racer->IsEmpty() || alreadyUsed) return;
    const int c = racer->CountOfThings(nullptr);
    const int after = CountAfter(currentOperation, c, variable);
    // An unchanged count goes to RemoveThings with 0, which returns at once, yet the gate is still
    // spent.
    if (after > c)
        SpawnThings(after - c);
    else
        RemoveThings(c - after);
    alreadyUsed = true;
    platform::Destroy(gameObject());
}

platform::Transform* GateController::Origin() const {
    return targeTransform ? targeTransform.Get() : transform();
}

// All new things are of the first estimated kind, and without one nothing is spawned.
void GateController::SpawnThings(int spawnCount) {
    if (!backPack || backPack->EstimatedThings().empty() || spawnCount <= 0) return;
    auto* kind = const_cast<ThingConfig*>(backPack->EstimatedThings().front());
    const platform::Vector3 at = Origin()->position();
    for (int i = 0; i < spawnCount; ++i) {
        if (!backPack->CanAddThing(kind)) continue;  // a full backpack keeps what fits
        backPack->AddThing(kind->CrateOne(at, platform::IdentityRotation(), platform::Vector3(0)), false);
    }
}

void GateController::RemoveThings(int removeCount) {
    if (!backPack || removeCount <= 0) return;
    platform::Transform* origin = Origin();
    // Stops early if the backpack has nothing more to give. Move and Destroy get the same half
    // second.
    for (int i = 0; i < removeCount; ++i) {
        ThingPtr thing = backPack->GetThing(nullptr);
        if (!thing) break;
        if (thingsPositionManager)
            thingsPositionManager->MoveToNewOwner(thing, origin, platform::Vector3(0), platform::Vector3(0),
                                                  platform::Vector3(0), 0.5f, true);
        thing->Destroy(0.5f);
    }
}
