/*
 * Moves one thing of the wanted kind from a visiting backpack onto this node. OnTriggerEnter notes
 * the visitor's backpack and GetPlane does the transfer, by flight when Awake found a
 * ThingsPositionManager and by direct attachment otherwise. The isNeedOne flag closes the trigger
 * after the first success.
 */
#include "economy/triggers/ColoringTrigger.h"

#include "economy/backpack/BackPackController.h"
#include "economy/things/ThingConfig.h"
#include "economy/things/ThingsPositionManager.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

BLOCKYARD_REGISTER(ColoringTrigger);

void ColoringTrigger::Awake() {
    positionManager = InGameContext::Find<ThingsPositionManager>();
}

void ColoringTrigger::OnTriggerEnter(platform::Collider* other) {
    backPackController = other ? other->GetComponent<BackPackController>() : nullptr;
    GetPlane();
}

void ColoringTrigger::GetPlane() {
    BackPackController* backpack = backPackController.Get();
    // TrashCanTrigger passes GetThing a null kind to take whatever is carried, so an unset
    // targetThing has to stop here.
    if (!isNeedOne || !targetThing || !backpack || backpack->IsEmpty() || !backpack->ContainsThing(targetThing)) return;
    ThingPtr thing = backpack->GetThing(targetThing);
    if (!thing) return;
    if (ThingsPositionManager* flights = positionManager.Get()) {
        flights->MoveToNewOwner(thing, transform(), platform::Vector3(0), platform::Vector3(0), platform::Vector3(1));
    } else {
        thing->SetParent(transform());
        thing->SetLocalPosition(platform::Vector3(0));
    }
    // Held here so the thing stays in the world once its flight has ended.
    keptThing = thing;
    // Cleared only once a thing is in hand, so a visit without the right kind leaves the trigger
    // open.
    isNeedOne = false;
}
