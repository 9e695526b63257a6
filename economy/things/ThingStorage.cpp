/*
 * Moves things between backpacks and a pile through two trigger volumes. Awake hooks the enter and
 * exit events; entering with a backpack starts a routine that moves one thing per delay, and
 * leaving stops it. Each volume has its own routine handle, so unloading and loading can run side
 * by side on the shared pile.
 */
#include "economy/things/ThingStorage.h"

#include "economy/backpack/BackPackController.h"
#include "economy/things/ThingConfig.h"
#include "economy/things/ThingsPositionManager.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "player/units/OnTriggerObserver.h"

BLOCKYARD_REGISTER(ThingStorage);

using namespace platform;

namespace {

// Reuses an observer already on the volume's object and adds one only when there is none.
OnTriggerObserver* ObserverOf(Collider* volume) {
    auto* observer = volume->GetComponent<OnTriggerObserver>();
    return observer ? observer : volume->gameObject()->AddComponent<OnTriggerObserver>();
}

BackPackController* BackpackOf(Collider* other) {
    return other ? other->gameObject()->GetComponent<BackPackController>() : nullptr;
}

}  // namespace

void ThingStorage::Awake() {
    using Handler = void (ThingStorage::*)(OnTriggerObserver*, Collider*);
    auto subscribe = [this](Event<OnTriggerObserver*, Collider*>& event, Handler handler) {
        // The subscriptions are kept in a member because the handlers capture this and must not
        // outlive the component.
        subscriptions.push_back(
            event.Subscribe([this, handler](OnTriggerObserver* o, Collider* c) { (this->*handler)(o, c); }));
    };
    if (inTrigger) {
        OnTriggerObserver* observer = ObserverOf(inTrigger.Get());
        subscribe(observer->OnEnter, &ThingStorage::OnInEnter);
        subscribe(observer->OnExit, &ThingStorage::OnInExit);
    }
    if (outTrigger) {
        OnTriggerObserver* observer = ObserverOf(outTrigger.Get());
        subscribe(observer->OnEnter, &ThingStorage::OnOutEnter);
        subscribe(observer->OnExit, &ThingStorage::OnOutExit);
    }
    positionManager = InGameContext::Find<ThingsPositionManager>();
}

void ThingStorage::Stop(RoutineHandle& handle) {
    if (handle) StopRoutine(handle);
    // The handle is emptied so that a second Stop finds nothing to stop.
    handle = {};
}

// Only the last routine of a volume is remembered: a carrier entering while another is served takes the volume
// over, so no forgotten routine keeps serving a carrier that has left.
void ThingStorage::OnInEnter(OnTriggerObserver*, Collider* other) {
    BackPackController* backpack = BackpackOf(other);
    if (!backpack) return;
    // The old routine must stop before its handle is overwritten, or nothing could stop it any
    // more.
    Stop(unloading);
    unloading = StartRoutine(Unloading(backpack));
}

void ThingStorage::OnInExit(OnTriggerObserver*, Collider*) {
    Stop(unloading);
}

void ThingStorage::OnOutEnter(OnTriggerObserver*, Collider* other) {
    BackPackController* backpack = BackpackOf(other);
    if (!backpack) return;
    Stop(loading);
    loading = StartRoutine(Loading(backpack));
}

void ThingStorage::OnOutExit(OnTriggerObserver*, Collider*) {
    Stop(loading);
}

void ThingStorage::Stack(const ThingPtr& stored) {
    // Without a storage root there are no flights: the thing is put at once under the storage's
    // own transform.
    ThingsPositionManager* flights = storageRoot ? positionManager.Get() : nullptr;
    // One column and one row make a single tower: with an offset of 0.1 the fourth thing, index 3,
    // sits 0.3 up.
    pile.Push(stored, storageRoot ? storageRoot.Get() : transform(), flights,
              {.offset = defaultOffset, .columns = 1, .rows = 1, .landing = {}});
}

Routine ThingStorage::Unloading(Ref<BackPackController> backpack) {
    // The reference is tested again after every wait, since the backpack may be gone by then.
    while (backpack) {
        ThingPtr taken = backpack->ContainsThing(thing) ? backpack->GetThing(thing) : nullptr;
        if (!taken) {
            // Having nothing to unload does not end the routine; it asks again each frame while
            // the carrier stays.
            co_await NextFrame{};
            continue;
        }
        Stack(taken);
        co_await Seconds{delay};
        // The extra frame keeps two transfers in separate frames even when delay is zero.
        co_await NextFrame{};
    }
}

Routine ThingStorage::Loading(Ref<BackPackController> backpack) {
    while (backpack) {
        // Both tests come before TakeTop, which removes the thing from the pile: a full backpack
        // must be found out while the thing is still stored.
        if (pile.Empty() || !backpack->CanAddThing(thing)) {
            co_await NextFrame{};
            continue;
        }
        backpack->AddThing(pile.TakeTop(), true);
        co_await Seconds{delay};
        co_await NextFrame{};
    }
}
