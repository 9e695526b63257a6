/*
 * Manages a pile of things together with its saved count, leaving kind, capacity, layout and save
 * section to the derived class. Things enter through AddThing and leave through GetThing; both
 * call OnPileChanged and then raise OnChange. The record holds just a number, so Load makes new
 * things of the pile's kind and sends them through AddThing too.
 */
#include "economy/things/SavedThingPile.h"

#include "economy/things/ThingConfig.h"
#include "economy/things/ThingsPositionManager.h"
#include "frame/save/GameSaveData.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "player/units/OnTriggerObserver.h"

#include <optional>
#include <string>
#include <typeinfo>

using platform::Vector3;

ThingsPositionManager* SavedThingPile::PositionManager() {
    if (!positionManager) positionManager = InGameContext::Find<ThingsPositionManager>();
    return positionManager.Get();
}

platform::Transform* SavedThingPile::PileRoot() {
    return thingsRoot ? thingsRoot.Get() : transform();
}

void SavedThingPile::ListenToProcessingTrigger() {
    platform::Collider* trigger = processingTrigger.Get();
    if (!trigger) return;
    auto* observer = trigger->GetComponent<OnTriggerObserver>();
    // An observer already on the trigger is used again instead of adding a second one. The
    // handlers capture this, so their subscriptions are kept as members of the pile.
    if (!observer) observer = trigger->gameObject()->AddComponent<OnTriggerObserver>();
    enterSubscription =
        observer->OnEnter.Subscribe([this](OnTriggerObserver* o, platform::Collider* c) { OnUnitEnter(o, c); });
    exitSubscription =
        observer->OnExit.Subscribe([this](OnTriggerObserver* o, platform::Collider* c) { OnUnitExit(o, c); });
}

// Storage

bool SavedThingPile::CanAddThing(const ThingPtr& thing) const {
    return thing && CanAddThing(thing->Config());
}

bool SavedThingPile::CanAddThing(const ThingConfig* kind) const {
    // With a capacity of 100, 99 stored things allow one more and 100 do not. A null kind is
    // refused even when PileKind() is null as well.
    return kind && kind == PileKind() && StoredCount() < Capacity();
}

void SavedThingPile::AddThing(const ThingPtr& thing, bool) {
    if (!thing) return;
    pile.Push(thing, PileRoot(), PositionManager(), PileLayout());
    OnPileChanged(true);
    OnChange.Raise();
}

ThingPtr SavedThingPile::GetThing(const ThingConfig*) {
    ThingPtr top = pile.TakeTop();
    if (!top) return nullptr;
    // The thing is already off the pile here, so an override that asks IsEmpty() after the last
    // one was taken gets true.
    OnPileChanged(false);
    OnChange.Raise();
    return top;
}

bool SavedThingPile::ContainsThing(const ThingConfig* kind) const {
    return CountOfThings(kind) > 0;
}

int SavedThingPile::CountOfThings(const ThingConfig* kind) const {
    return pile.CountOf(kind, PileKind());
}

ThingPtr SavedThingPile::MakeThing() {
    ThingConfig* kind = PileKind();
    platform::Transform* root = PileRoot();
    return kind ? kind->CrateOne(root->position(), root->rotation(), Vector3(1)) : nullptr;
}

// Saving

int SavedThingPile::GetMask() {
    return GameSaveData::SectionMask(SectionIndex());
}

void SavedThingPile::UpdateSavableData() {
    if (GameSaveData* data = GetSpecificSaveData())
        ItemsCountSaveData::Store(SectionOf(*data), GetSaveName(), StoredCount());
}

void SavedThingPile::Load() {
    GameSaveData* data = GetSpecificSaveData();
    if (!data) return;
    const platform::TypeInfo* type = platform::TypeRegistry::Get().FindFor(typeid(*this));
    const std::string holder = (type ? type->name : std::string("pile")) + " " + GetSaveName();
    const std::optional<int> count = ItemsCountSaveData::Restore(SectionOf(*data), GetSaveName(), Capacity(), holder);
    if (!count) return;
    for (int i = 0; i < *count; ++i)
        if (ThingPtr thing = MakeThing()) AddThing(thing, false);
    // Comes on top of the raises in AddThing, so that a stored count of 0 also reaches the
    // listeners.
    OnChange.Raise();
}
