/*
 * Carries units along a rope by chained tweens: MakeCollisionLogic boards a unit and starts the
 * climb, StartMove slides it, EndRide climbs it off, and ProceedMoving sets its zone and lets it
 * go, each stage starting when the move before it completes. The riders list ties the stages
 * together: an entry is made at boarding, marked held until release, and erased a little later.
 * Pulleys are pooled and handed out by their active state. OnDisable breaks off the chain at
 * whatever stage it has reached.
 */
#include "world/traversal/BungieController.h"

#include "frame/landscape/LandscapeZoneConfig.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/tween/Tweens.h"
#include "player/units/CharacterAnimatorController.h"
#include "player/units/PlayerMovement.h"
#include "player/units/UserUnit.h"
#include "player/units/VerticalCharacterMovementModule.h"
#include "ui/sound/SoundEventConfig.h"
#include "ui/sound/SoundEventReceiver.h"
#include "world/buildings/Building.h"
#include "world/traversal/BungiePart.h"
#include "world/traversal/RolledBungiePart.h"

#include <algorithm>

BLOCKYARD_REGISTER(BungieController);

using platform::Transform;
using platform::Tweens;

::Building* BungieController::Building() {
    // The lookup runs once and a null result is remembered too, so a parent building gained
    // afterwards is not found.
    if (!buildingLooked) {
        building = GetComponentInParent<::Building>(true);
        buildingLooked = true;
    }
    return building.Get();
}

// Built on the first call and kept, so later changes of the building's zone or of the exit end's
// use do not show here. A one-way ride has one entry; a two-way ride has a second for the way
// back.
const std::vector<BungieLandscapeInfo>& BungieController::Zones() {
    if (zonesBuilt) return zones;
    zonesBuilt = true;
    ::Building* b = Building();
    LandscapeZoneConfig* own = b ? b->CurrentLandscapeZone() : nullptr;
    zones.emplace_back(own, exitZoneConfig);
    if (exitBungie && exitBungie->Use()) zones.emplace_back(exitZoneConfig, own);
    return zones;
}

// A one-way ride answers with its start whatever the zone. A two-way ride gives the start for the
// building's own zone and the exit for any other, even a zone the ride does not touch.
Transform* BungieController::GetClosestAnchor(LandscapeZoneConfig* config) {
    const std::vector<BungieLandscapeInfo>& z = Zones();
    BungiePart* part = (z.size() < 2 || z[0].InZone == config || !exitBungie) ? startBungie.Get() : exitBungie.Get();
    return part ? part->StartTransform() : transform();
}

// Falls back to the first look when none matches bungieType; null means the list is empty.
const BungieVisual* BungieController::GetBungieVisual() const {
    if (visuals.empty()) return nullptr;
    auto it =
        std::find_if(visuals.begin(), visuals.end(), [this](const BungieVisual& v) { return v.Type == bungieType; });
    return it != visuals.end() ? &*it : &visuals.front();
}

// Reuses a pulley whose active state is off or makes a new one, so two units on the rope at once
// get two pulleys. The caller must switch the state on before the next call, or the same pulley is
// handed out again.
RolledBungiePart* BungieController::GetBungiePart() {
    for (const platform::Ref<RolledBungiePart>& part : rolledParts)
        if (part && !part->ActiveState()) return part.Get();
    platform::GameObject* go = rolledPrefab ? platform::Instantiate(rolledPrefab, transform()) : nullptr;
    if (!go) {
        go = platform::GameObject::Create("Pulley");
        go->transform()->SetParent(transform(), false);
    }
    auto* part = go->GetComponent<RolledBungiePart>();
    if (!part) part = go->AddComponent<RolledBungiePart>();
    part->StopSparkFX();
    if (const BungieVisual* look = GetBungieVisual()) part->SetNewVisual(look->RolledPrefab);
    rolledParts.emplace_back(part);
    return part;
}

// A unit that has been let go stays listed for a while but no longer counts as riding.
bool BungieController::IsRiding(const platform::GameObject* unit) const {
    return std::any_of(riders.begin(), riders.end(),
                       [unit](const Rider& r) { return r.held && r.unit && r.unit->gameObject() == unit; });
}

// Finds entries already let go as well, which keeps a unit that has just climbed off from boarding
// again at once.
BungieController::Rider* BungieController::Find(const Transform* unit) {
    auto it = std::find_if(riders.begin(), riders.end(), [unit](const Rider& r) { return r.unit.Get() == unit; });
    return it != riders.end() ? &*it : nullptr;
}

void BungieController::Awake() {
    if (!startBungie || !exitBungie) return;
    SetupLook();
}

void BungieController::Start() {
    if (startBungie && exitBungie) return;
    inert = true;
    platform::Log::Error("Rope ride {0} has only one end", gameObject()->Name());
}

void BungieController::SetupLook() {
    const BungieVisual* look = GetBungieVisual();
    Transform* from = startBungie->LineAttachmentPoint();
    for (const platform::Ref<RolledBungiePart>& pulley : rolledParts) {
        if (!pulley) continue;
        pulley->transform()->SetPositionAndRotation(from->position(), startBungie->StartTransform()->rotation());
        pulley->StopSparkFX();
        if (look) pulley->SetNewVisual(look->RolledPrefab);
    }
    if (look && look->Prefab) {
        platform::Instantiate(look->Prefab, startBungie->transform());
        platform::Instantiate(look->Prefab, exitBungie->transform());
    }
    if (!line) return;
    line->SetEnabled(true);
    line->SetPositionCount(2);
    line->SetPosition(0, from->position());
    line->SetPosition(1, exitBungie->LineAttachmentPoint()->position());
    line->widthCurve = lineWidthCurve;
    if (look && look->LineMaterial) line->SetSharedMaterial(look->LineMaterial);
}

// While held the rider neither walks nor falls, and his capsule is out of the world.
void BungieController::Hold(Rider& rider, bool held) {
    rider.held = held;
    Transform* unit = rider.unit.Get();
    PlayerMovement* movement = rider.movement.Get();
    if (movement) {
        movement->DisableMovement.SetValue(held, this);
        movement->DisableUpdates.SetValue(held, this);
    }
    if (!unit) return;
    platform::CharacterController* capsule = movement
                                                 ? movement->GetCharacterController()
                                                 : unit->gameObject()->GetComponent<platform::CharacterController>();
    if (capsule) capsule->SetEnabled(!held);
    // The tweens moved the transform while the movement was disabled, so the movement is now told
    // where the unit stands.
    if (!held && movement) movement->TeleportTo(unit->position());
}

// The unit is listed and held before the climb starts, so its own walking does not work against
// the tween and a further trigger finds it already listed.
void BungieController::MakeCollisionLogic(platform::Collider* other, BungiePart* activeBungie) {
    if (inert || !other || !activeBungie || !isActiveAndEnabled()) return;
    Transform* unit = other->transform();
    if (Find(unit)) return;
    riders.push_back({unit, unit->gameObject()->GetComponent<PlayerMovement>(), nullptr, false});
    // This reference into the vector is good only while riders does not grow, so nothing below may
    // add an entry.
    Rider& rider = riders.back();
    Hold(rider, true);

    RolledBungiePart* pulley = GetBungiePart();
    rider.pulley = pulley;
    pulley->SetActiveState(true);
    pulley->gameObject()->SetActive(true);
    Tweens::Kill(pulley->transform());
    const platform::Quaternion rotation = activeBungie->GetQuaternion();
    pulley->transform()->SetPositionAndRotation(activeBungie->LineAttachmentPoint()->position(), rotation);

    Tweens::Kill(unit);
    Transform* start = activeBungie->StartTransform();
    // Time is distance over speed: 1.5 m at 3 m/s takes 0.5 s. The floor of 0.01 keeps a zero or
    // negative speed from giving an endless or negative climb.
    const float climb = glm::distance(unit->position(), start->position()) / std::max(climbMetersPerSecond, 0.01f);
    platform::Ref<BungieController> self(this);
    platform::Ref<BungiePart> part(activeBungie);
    platform::Ref<Transform> riderRef(unit);
    platform::Ref<RolledBungiePart> pulleyRef(pulley);
    Tweens::RotateTo(unit, rotation, climb);
    // The ride, the end or the unit may be gone when the climb completes, so the callback tests
    // its references first. The pulley is not tested because StartMove can go on without one.
    Tweens::MoveTo(unit, start->position(), climb).OnComplete([self, part, riderRef, pulleyRef] {
        if (self && part && riderRef) self->StartMove(part.Get(), riderRef.Get(), pulleyRef.Get());
    });
}

void BungieController::StartMove(BungiePart* part, Transform* playerTransform, RolledBungiePart* activeMovingPart) {
    if (!part || !playerTransform) return;
    const bool isPlayer = playerTransform->gameObject()->GetComponent<UserUnit>() != nullptr;
    if (auto* animator = playerTransform->gameObject()->GetComponent<CharacterAnimatorController>())
        animator->SetHang(true);
    Tweens::Kill(playerTransform);
    if (isPlayer) {
        if (activeMovingPart) activeMovingPart->PlaySparkFX();
        if (soundReceiver && soundLoop) soundReceiver->Play(soundLoop);
    }
    Transform* finish = part->FinishTransform();
    // Pulley and rider share this duration and the same curve, so they arrive together even if
    // their paths differ in length. With 30 m from start to finish at 3 m/s, both take 10 s.
    const float duration = glm::distance(part->StartTransform()->position(), finish->position()) /
                           std::max(part->MetersPerSecond(), 0.01f);
    const bool curved = part->MovingCurve().length() > 0;
    auto eased = [&](platform::Tween tween) {
        if (curved) tween.SetEase(part->MovingCurve());
        return tween;
    };
    if (activeMovingPart) {
        eased(Tweens::MoveTo(activeMovingPart->transform(), part->RolledExit()->position(), duration));
        eased(Tweens::RotateTo(activeMovingPart->transform(), part->GetQuaternion(), duration));
    }
    platform::Ref<BungieController> self(this);
    platform::Ref<BungiePart> partRef(part);
    platform::Ref<Transform> riderRef(playerTransform);
    platform::Ref<RolledBungiePart> pulleyRef(activeMovingPart);
    eased(Tweens::MoveTo(playerTransform, finish->position(), duration))
        .OnComplete([self, partRef, riderRef, pulleyRef] {
            if (self && partRef && riderRef) self->EndRide(partRef.Get(), riderRef.Get(), pulleyRef.Get());
        });
}

void BungieController::EndRide(BungiePart* part, Transform* rider, RolledBungiePart* pulley) {
    Tweens::Kill(rider);
    platform::Ref<BungieController> self(this);
    platform::Ref<BungiePart> partRef(part);
    platform::Ref<Transform> riderRef(rider);
    Tweens::RotateTo(rider, part->GetQuaternion(), climbOffTime);
    Tweens::MoveTo(rider, part->ClimbOffPosition()->position(), climbOffTime).OnComplete([self, partRef, riderRef] {
        if (self && partRef && riderRef) self->ProceedMoving(partRef.Get(), riderRef.Get());
    });
    // The pulley is free from here on, so another unit can take it while this one is still held
    // and climbing off.
    if (pulley) pulley->SetActiveState(false);
    if (rider->gameObject()->GetComponent<UserUnit>()) {
        if (pulley) pulley->StopSparkFX();
        if (soundReceiver && soundLoop) soundReceiver->Stop(soundLoop);
        if (soundReceiver && stopSound) soundReceiver->Play(stopSound);
    }
    if (auto* animator = rider->gameObject()->GetComponent<CharacterAnimatorController>()) animator->SetHang(false);
}

void BungieController::ProceedMoving(BungiePart* part, Transform* playerTransform) {
    if (!part || !playerTransform) return;
    ::Building* b = Building();
    // An inverse end leads back to the building, so its riders arrive in the building's zone, or
    // in null without a building. The zone is read at arrival, not taken from the kept Zones().
    LandscapeZoneConfig* arrival = part->Inverse() ? (b ? b->CurrentLandscapeZone() : nullptr) : exitZoneConfig;
    VerticalCharacterMovementModule::TrySetLandscapeZoneConfig(playerTransform->gameObject(), arrival);
    Tweens::Kill(playerTransform);
    if (Rider* rider = Find(playerTransform)) Hold(*rider, false);
    platform::Ref<BungieController> self(this);
    const Transform* key = playerTransform;
    // The entry outlives the release by IGNORE_AFTER_RELEASE, so a capsule switched back on inside
    // a trigger does not start a new ride. The key is compared and not dereferenced, as the unit
    // may be destroyed by then; entries of destroyed units go too.
    Tweens::DelayedCall(IGNORE_AFTER_RELEASE, [self, key] {
        if (!self) return;
        std::erase_if(self->riders, [key](const Rider& r) { return r.unit.Get() == key || !r.unit; });
    });
}

// A ride switched off mid-way (the level ends, the building goes) lets its riders go where they are.
void BungieController::OnDisable() {
    for (Rider& rider : riders) {
        // With the tweens killed, unit and pulley stay where they are. No arrival zone is set,
        // since that happens only in ProceedMoving.
        if (rider.unit) Tweens::Kill(rider.unit.Get());
        if (rider.pulley) {
            Tweens::Kill(rider.pulley->transform());
            rider.pulley->SetActiveState(false);
            rider.pulley->StopSparkFX();
        }
        // An entry past its release is already walking by itself and must not be let go a second
        // time.
        if (rider.held) {
            if (rider.unit)
                if (auto* animator = rider.unit->gameObject()->GetComponent<CharacterAnimatorController>())
                    animator->SetHang(false);
            Hold(rider, false);
        }
    }
    riders.clear();
    if (soundReceiver && soundLoop) soundReceiver->Stop(soundLoop);
}
