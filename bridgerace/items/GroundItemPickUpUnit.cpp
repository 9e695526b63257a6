/*
 * Ties a racer's backpack to the floor pick-up: Awake finds the controller and the backpack, and
 * enabling or disabling adds the unit to the controller's list or removes it. The controller and
 * the zones ask CanAddThing first, then add through Container(). Without a backpack the unit
 * reports itself both empty and full and accepts nothing.
 */
#include "bridgerace/items/GroundItemPickUpUnit.h"

#include "bridgerace/items/GroundItemController.h"
#include "economy/backpack/BackPackController.h"
#include "economy/things/ThingConfig.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

#include <memory>

BLOCKYARD_REGISTER(GroundItemPickUpUnit);

void GroundItemPickUpUnit::Awake() {
    groundItemController = InGameContext::Find<GroundItemController>();
    auto* backpack = GetComponent<BackPackController>();
    container = backpack;
    if (!backpack) return;
    // Written before the front kind is read below, so that a set racerThing decides the lovely
    // kind.
    if (racerThing) backpack->SetEstimatedThings(std::make_shared<std::vector<const ThingConfig*>>(1, racerThing));
    lovelyThingConfig = backpack->EstimatedThings().empty() ? nullptr : backpack->EstimatedThings().front();
}

void GroundItemPickUpUnit::OnEnable() {
    if (groundItemController) groundItemController->AddPickUpUnit(this);
}

void GroundItemPickUpUnit::OnDisable() {
    if (groundItemController) groundItemController->RemovePickUpUnit(this);
}

IThingContainer* GroundItemPickUpUnit::Container() const {
    return container.Get();
}

bool GroundItemPickUpUnit::Locked() const {
    // Still locked at the exact moment: with PickUpLocktime 12.5, time 12.5 refuses and a later
    // time accepts. The default, the lowest float, leaves the unit unlocked from the start.
    return !(platform::Time::time() > PickUpLocktime);
}

::ThingContainerType GroundItemPickUpUnit::ThingContainerType() const {
    return container ? container->ThingContainerType() : ::ThingContainerType::Non;
}
bool GroundItemPickUpUnit::IsEmpty() const {
    return !container || container->IsEmpty();
}
bool GroundItemPickUpUnit::IsFull() const {
    return !container || container->IsFull();
}
bool GroundItemPickUpUnit::CanAddThing(const ThingPtr& thing) const {
    return container && !Locked() && container->CanAddThing(thing);
}
bool GroundItemPickUpUnit::CanAddThing(const ThingConfig* config) const {
    return container && !Locked() && container->CanAddThing(config);
}
// The lock is not checked here, so callers must ask CanAddThing first.
void GroundItemPickUpUnit::AddThing(const ThingPtr& thing, bool playSound) {
    if (container) container->AddThing(thing, playSound);
}
ThingPtr GroundItemPickUpUnit::GetThing(const ThingConfig* config) {
    return container ? container->GetThing(config) : nullptr;
}
bool GroundItemPickUpUnit::ContainsThing(const ThingConfig* config) const {
    return container && container->ContainsThing(config);
}
int GroundItemPickUpUnit::CountOfThings(const ThingConfig* config) const {
    return container ? container->CountOfThings(config) : 0;
}
