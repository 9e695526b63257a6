/*
 * Links a character to the ground's drop controller and forwards container calls to another
 * container on the same object. Awake finds that container, OnEnable registers the unit so the
 * controller's Update considers it, and OnDisable takes it out again. With no container found, the
 * calls fall back to answers that refuse any transfer.
 */
#include "economy/drops/DropItemPickUpUnit.h"

#include "economy/drops/DropItemController.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "player/units/CharacterSoundsController.h"

BLOCKYARD_REGISTER(DropItemPickUpUnit);

void DropItemPickUpUnit::Awake() {
    // The unit is a container itself: take the first other one.
    for (IThingContainer* candidate : gameObject()->GetComponents<IThingContainer>()) {
        // Without this test the unit could pick itself and every forwarded call would recurse
        // without end.
        if (candidate == this) continue;
        container = candidate;
        break;
    }
    if (!container) platform::Log::Error("DropItemPickUpUnit: no thing holder on {0}", gameObject()->Name());
    characterSoundsController = GetComponent<::CharacterSoundsController>();
}

void DropItemPickUpUnit::OnEnable() {
    if (!dropItemController) dropItemController = InGameContext::Find<DropItemController>();
    // A unit that finds no controller stays unregistered until it is enabled again.
    if (!dropItemController) {
        platform::Log::Error("DropItemPickUpUnit: no DropItemController in the scene");
        return;
    }
    dropItemController->AddPickUpUnit(this);
}

void DropItemPickUpUnit::OnDisable() {
    if (dropItemController) dropItemController->RemovePickUpUnit(this);
}

::ThingContainerType DropItemPickUpUnit::ThingContainerType() const {
    return container ? container->ThingContainerType() : ::ThingContainerType::Non;
}
bool DropItemPickUpUnit::IsEmpty() const {
    // Without a container the unit reports both empty and full, so a caller that asks first
    // neither takes from it nor gives to it.
    return !container || container->IsEmpty();
}
bool DropItemPickUpUnit::IsFull() const {
    return !container || container->IsFull();
}
bool DropItemPickUpUnit::CanAddThing(const ThingPtr& thing) const {
    // AbleGetItems blocks intake alone; GetThing and the counting calls work on while it is off.
    return AbleGetItems && container && container->CanAddThing(thing);
}
bool DropItemPickUpUnit::CanAddThing(const ThingConfig* config) const {
    return AbleGetItems && container && container->CanAddThing(config);
}
void DropItemPickUpUnit::AddThing(const ThingPtr& thing, bool playSound) {
    if (container) container->AddThing(thing, playSound);
}
ThingPtr DropItemPickUpUnit::GetThing(const ThingConfig* config) {
    return container ? container->GetThing(config) : nullptr;
}
bool DropItemPickUpUnit::ContainsThing(const ThingConfig* config) const {
    return container && container->ContainsThing(config);
}
int DropItemPickUpUnit::CountOfThings(const ThingConfig* config) const {
    return container ? container->CountOfThings(config) : 0;
}
