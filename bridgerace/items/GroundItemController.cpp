/*
 * Keeps a record for each followed thing, holding the kind and zone it came from, so that the zone
 * can be asked for a new one when the thing is placed on a bridge or destroyed. Zones announce
 * their spawns through OnNewThing, which creates the records; GiveBack consumes them. Things taken
 * from a zone stay followed while carried, whereas dropped things get a record without a zone and
 * lose it at pick-up. Each Update offers the zones' things and the dropped ones to the registered
 * units.
 */
#include "bridgerace/items/GroundItemController.h"

#include "bridgerace/course/BridgeController.h"
#include "bridgerace/items/GroundItemPickUpUnit.h"
#include "bridgerace/items/GroundItemZone.h"
#include "economy/things/ThingConfig.h"
#include "economy/things/ThingsPositionManager.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshHit.h"

#include <algorithm>

BLOCKYARD_REGISTER(GroundItemController);

using platform::Vector3;

void GroundItemController::Awake() {
    InGameContext::Enter<GroundItemController>(this);
    positionManager = InGameContext::Find<ThingsPositionManager>();
    for (GroundItemZone* zone : platform::Scene::FindObjectsOfType<GroundItemZone>(true)) {
        zones.emplace_back(zone);
        subscriptions_.push_back(
            zone->OnNewThing.Subscribe([this](GroundItemZone* z, const ThingPtr& thing) { OnNewThing(z, thing); }));
    }
    // Objects built with the scene are not all active yet when it wakes.
    for (BridgeController* bridge : platform::Scene::FindObjectsOfType<BridgeController>(true))
        subscriptions_.push_back(bridge->OnThingPlaced.Subscribe(
            [this](BridgeController* b, const ThingPtr& thing) { BridgeOnOnThingPlaced(b, thing); }));
}

void GroundItemController::Follow(const ThingPtr& thing, const ThingConfig* original, GroundItemZone* zone) {
    TrackedThingInfo& info = things[thing.get()];
    info.OriginalThingConfig = original;
    info.Zone = zone;
    info.Thing = thing;
    info.destroyed = thing->OnBeforeDestroy.Subscribe([this](Thing* t) { OnBeforeDestroyThing(t); });
}

void GroundItemController::OnNewThing(GroundItemZone* zone, const ThingPtr& newThing) {
    if (newThing) Follow(newThing, newThing->Config(), zone);
}

void GroundItemController::GiveBack(Thing* thing) {
    auto it = things.find(thing);
    if (it == things.end()) return;
    // Kind and zone are copied out and the record erased before the spawn, because SpawnItem
    // raises OnNewThing, which adds a record to the same map. Erasing it also means that a thing
    // placed on a bridge and destroyed later is replaced only once.
    const ThingConfig* kind = it->second.OriginalThingConfig;
    platform::Ref<GroundItemZone> zone = it->second.Zone;
    things.erase(it);
    if (zone) zone->SpawnItem(kind, false);
}

void GroundItemController::OnBeforeDestroyThing(Thing* thing) {
    std::erase_if(dropedItems, [thing](const ThingPtr& t) { return t.get() == thing; });
    GiveBack(thing);
}

void GroundItemController::BridgeOnOnThingPlaced(BridgeController*, const ThingPtr& thing) {
    if (thing) GiveBack(thing.get());
}

void GroundItemController::AddPickUpUnit(GroundItemPickUpUnit* unit) {
    units.emplace_back(unit);
}

void GroundItemController::RemovePickUpUnit(GroundItemPickUpUnit* unit) {
    std::erase_if(units, [unit](const platform::Ref<GroundItemPickUpUnit>& u) { return !u || u.Get() == unit; });
}

void GroundItemController::UpdatePickUp() {
    for (std::size_t u = 0; u < units.size(); ++u) {
        GroundItemPickUpUnit* unit = units[u].Get();
        if (!unit) continue;
        for (auto& zone : zones)
            if (zone) zone->UpdatePickUp(unit);
        const Vector3 at = unit->transform()->position();
        for (std::size_t i = 0; i < dropedItems.size();) {
            // The copy keeps the thing alive after its entry leaves dropedItems; i stays put after
            // an erase because the next entry moves into its place.
            ThingPtr thing = dropedItems[i];
            if (glm::distance(at, thing->Position()) >= unit->PickUpRadius()) {
                ++i;
                continue;
            }
            if (unit->CanAddThing(thing)) {
                dropedItems.erase(dropedItems.begin() + static_cast<std::ptrdiff_t>(i));
                things.erase(thing.get());
                unit->Container()->AddThing(thing, true);
                continue;
            }
            const ThingConfig* own = unit->LovelyThingConfig();
            // A neutral thing the backpack refuses as it is can still be taken by turning it into
            // the unit's own kind, provided that kind fits.
            if (thing->Config() == universalThing && own && unit->CanAddThing(own)) {
                dropedItems.erase(dropedItems.begin() + static_cast<std::ptrdiff_t>(i));
                ThingPtr replaced = ReplaceThing(thing, own);
                things.erase(replaced.get());
                if (replaced) unit->Container()->AddThing(replaced, true);
                continue;
            }
            ++i;
        }
    }
}

void GroundItemController::DropThing(const ThingPtr& thing) {
    if (!thing || !universalThing) return;
    Vector3 target = thing->Position();
    target.x += platform::Random::Range(-3.0f, 3.0f);
    target.z += platform::Random::Range(-3.0f, 3.0f);
    target.y = transform()->position().y + dropHeight;
    platform::NavMeshHit hit;
    // The random spot, up to 3 units off on x and z, moves onto the nav mesh if a point is found;
    // otherwise it stays at this object's height plus dropHeight.
    if (platform::NavMesh::SamplePosition(target, hit, 1000, platform::NavMesh::AllAreas))
        target = hit.position + Vector3(0, dropHeight, 0);
    ThingPtr dropped = universalThing->CrateOne(thing->Position(), thing->Rotation(), thing->LocalScale());
    // Checked before the original is destroyed, so a failed creation leaves it untouched.
    if (!dropped) return;
    // Without kind and zone, losing this neutral thing brings nothing back; destroying the
    // original below is what returns its kind to the zone, if it was still followed.
    Follow(dropped, nullptr, nullptr);
    thing->Destroy();
    const Vector3 turn(0, platform::Random::Range(0.0f, 360.0f), 0);
    if (positionManager)
        positionManager->MoveToNewOwner(dropped, transform(), transform()->InverseTransformPoint(target), turn,
                                        Vector3(dropScale));
    else
        dropped->SetPosition(target);
    dropedItems.push_back(dropped);
}

ThingPtr GroundItemController::ReplaceThing(const ThingPtr& thing, const ThingConfig* newType) {
    if (!thing || !newType) return nullptr;
    if (!things.contains(thing.get())) Follow(thing, thing->Config(), nullptr);
    ThingPtr made =
        const_cast<ThingConfig*>(newType)->CrateOne(thing->Position(), thing->Rotation(), thing->LocalScale());
    if (!made) return nullptr;
    made->SetParent(thing->Parent());
    made->SetLocalScale(thing->LocalScale());
    // The origin carries over: a kind A thing turned into kind B still makes its zone spawn an A
    // once B is used. Both values are copied because erasing the entry ends the reference.
    const TrackedThingInfo& record = things.at(thing.get());
    const ThingConfig* original = record.OriginalThingConfig;
    platform::Ref<GroundItemZone> zone = record.Zone;
    // The old record goes before Destroy, or the zone would be asked for a second thing. The event
    // also comes before Destroy, so the zone's slot already holds the new thing by then.
    things.erase(thing.get());
    Follow(made, original, zone.Get());
    OnThingReplaced.Raise(thing, made);
    thing->Destroy();
    return made;
}

void GroundItemController::ReplaceAll(const ThingConfig* from, const ThingConfig* to) {
    if (!from) return;
    // Records go first, since the zones destroy these things while swapping, and with records in
    // place each loss would ask for another thing of the old kind.
    std::erase_if(things,
                  [from](const auto& entry) { return entry.second.Thing && entry.second.Thing->Config() == from; });
    for (auto& zone : zones)
        if (zone) zone->ReplaceAll(from, to);
}

void GroundItemController::OnDestroy() {
    InGameContext::Leave<GroundItemController>(this);
}
