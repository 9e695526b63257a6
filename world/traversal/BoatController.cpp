/*
 * Lets the player board a boat, sail it and step ashore. Entering the trigger remembers the unit
 * and shows the button; Mount then seats the unit, switches its movement and animation to the
 * boat's modules and hides the boat itself. TryUnmount looks for land behind a nearby shore and,
 * through Land and Unmount, reverses all this. isMounted guards both directions, and one cooldown
 * time is shared by boarding and leaving. The shores also tell route searches which landscape
 * zones the boat connects.
 */
#include "world/traversal/BoatController.h"

#include "frame/landscape/LandscapeZoneObjectBase.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/units/CharacterAnimatorController.h"
#include "player/units/PlayerMovement.h"
#include "player/units/UserUnit.h"
#include "player/units/VerticalCharacterMovementModule.h"
#include "ui/widgets/UiObjectInfosPanel.h"
#include "world/traversal/VehiclesMountButton.h"

#include <algorithm>

BLOCKYARD_REGISTER(BoatController);

using platform::Physics;
using platform::Vector3;

namespace {
constexpr float CAST_LIFT = 2;
constexpr float CAST_LENGTH = 5;
constexpr float BOAT_FLOAT = 0.35f;
constexpr float SEAT_LIFT = 0.25f;
constexpr float ON_GROUND = 0.5f;
constexpr float LAND_SEARCH = 25;
constexpr float BEHIND_SHORE = 0.4f;

// The mask holds one bit per layer: layer 4 is tested against 1 << 4, which is 16.
bool OnLayers(const platform::Collider* collider, int mask) {
    return collider && (mask & (1 << collider->gameObject()->layer())) != 0;
}
}  // namespace

void BoatController::Start() {
    if (std::none_of(shores.begin(), shores.end(), [](const platform::Ref<platform::Collider>& s) { return s; })) {
        // An inert boat ignores units entering its trigger and refuses Mount, so its button stays
        // hidden.
        inert = true;
        platform::Log::Error("Boat {0} has no shore", gameObject()->Name());
    }
    if (auto* panel = InGameContext::Find<UiObjectInfosPanel>()) {
        platform::GameObject* made = panel->AddElement(mountPrefab, transform(), true);
        mountButton = made ? made->GetComponent<VehiclesMountButton>() : nullptr;
        if (mountButton) {
            mountButton->Initialize(this);
            mountButton->HideImmediatelly();
        }
    }
    // Taken before the boat is set afloat below, so it keeps the height given in the scene.
    boatStartPosition = transform()->position();
    Vector3 ground;
    if (GroundBelow(ground)) transform()->SetPosition(ground + Vector3(0, BOAT_FLOAT, 0));
}

bool BoatController::GroundBelow(Vector3& point) const {
    // The cast starts 2 above the boat and is 5 long, so it finds ground down to 3 below it.
    const platform::Ray down{transform()->position() + Vector3(0, CAST_LIFT, 0), Vector3(0, -1, 0)};
    bool found = false;
    for (const platform::RaycastHit& hit :
         Physics::RaycastAll(down, CAST_LENGTH, Physics::AllLayers, platform::QueryTriggerInteraction::Ignore)) {
        if (OnLayers(hit.collider, waterObstacleLayer)) continue;
        point = hit.point;
        found = true;
    }
    // Without a hit the point is left untouched; Mount relies on this and keeps the boat's own
    // position as the seat.
    return found;
}

PlayerMovement* BoatController::Movement() const {
    return lastUnit ? lastUnit->PlayerMovement() : nullptr;
}

std::vector<LandscapeZoneConfig*> BoatController::ShoreZones() const {
    std::vector<LandscapeZoneConfig*> zones;
    for (const platform::Ref<platform::Collider>& shore : shores) {
        auto* zone = shore ? shore->GetComponentInParent<LandscapeZoneObjectBase>(true) : nullptr;
        LandscapeZoneConfig* config = zone ? zone->CurrentLandscapeZone() : nullptr;
        // Several shores may belong to one zone, which is listed once; shores without a zone are
        // skipped.
        if (config && std::find(zones.begin(), zones.end(), config) == zones.end()) zones.push_back(config);
    }
    return zones;
}

bool BoatController::Joins(LandscapeZoneConfig* from, LandscapeZoneConfig* to) const {
    const std::vector<LandscapeZoneConfig*> zones = ShoreZones();
    auto has = [&zones](LandscapeZoneConfig* zone) {
        return std::find(zones.begin(), zones.end(), zone) != zones.end();
    };
    // A null zone never matches, because ShoreZones leaves nulls out.
    return from != to && has(from) && has(to);
}

void BoatController::ShowButton() {
    if (mountButton) mountButton->Show();
}

void BoatController::OnTriggerEnter(platform::Collider* other) {
    if (isMounted || inert || !other) return;
    auto* unit = other->gameObject()->GetComponent<UserUnit>();
    if (!unit) return;
    // Stays set after the unit leaves the trigger and after unmounting; Mount and the clean-up
    // work on this unit.
    lastUnit = unit;
    ShowButton();
}

void BoatController::OnTriggerExit(platform::Collider* other) {
    if (isMounted || !other || !other->gameObject()->GetComponent<UserUnit>()) return;
    if (mountButton) mountButton->Hide();
}

void BoatController::Mount() {
    PlayerMovement* movement = Movement();
    if (isMounted || inert || !movement || platform::Time::time() < nextAllowMountTime) return;
    isMounted = true;
    nextAllowMountTime = platform::Time::time() + COOL_DOWN;
    if (selfCollider) selfCollider->SetEnabled(false);
    if (mountButton) mountButton->Hide();

    Vector3 seat = transform()->position();
    if (GroundBelow(seat)) seat += Vector3(0, SEAT_LIFT, 0);
    // The routine runs on the player's component rather than on the boat, which is disabled at the
    // end of this method.
    platform::Routines::StartOn(movement, WaitAndTeleport(movement, seat));
    movement->TeleportTo(seat);
    lastUnit->transform()->SetRotation(transform()->rotation());

    auto* animator = lastUnit->GetComponent<CharacterAnimatorController>();
    // The animation module has to be active first, since the movement module is given whichever
    // one is active.
    if (animator) animator->ActivateModule(animationMovementModule);
    movement->ActivateBoatMovementModule(this, animator ? animator->ActiveModule() : nullptr);
    Deactivate();
}

// Repeats the seat teleport on the next two frames. The reference is checked again after each
// wait, because the unit may be gone by then.
platform::Routine BoatController::WaitAndTeleport(platform::Ref<PlayerMovement> unit, Vector3 position) {
    co_await platform::NextFrame{};
    if (unit) unit->TeleportTo(position);
    co_await platform::NextFrame{};
    if (unit) unit->TeleportTo(position);
}

void BoatController::TryUnmount(const Vector3& playerPosition) {
    if (!isMounted || !lastUnit || platform::Time::time() < nextAllowMountTime) return;
    const int areas = platform::NavMesh::AllAreas;
    // Walkable ground within 0.5 means the player is already on land, so no shore is searched for
    // and he gets off where he is.
    if (platform::NavMesh::SamplePosition(playerPosition, navmeshHit, ON_GROUND, areas)) {
        platform::Log::Error("Error while unmouting!");
        Unmount(playerPosition);
        // Has to follow Unmount, which moves the boat to the player's position.
        transform()->SetPosition(boatStartPosition);
        return;
    }
    // No land within 25: the player stays aboard.
    if (!platform::NavMesh::SamplePosition(playerPosition, navmeshHit, LAND_SEARCH, areas)) return;
    const Vector3 land = navmeshHit.position;
    const float dist = glm::distance(playerPosition, land);
    // Avoids dividing by zero when the land point coincides with the player.
    const Vector3 dir = dist > 0.00001f ? (land - playerPosition) / dist : Vector3(0);
    const platform::Ray toLand{playerPosition + Vector3(0, 1, 0), dir};
    for (const platform::RaycastHit& hit : Physics::RaycastAll(toLand, dist, waterObstacleLayer)) {
        const float across =
            glm::length(platform::Vector2(hit.point.x - playerPosition.x, hit.point.z - playerPosition.z));
        // Only the horizontal distance counts, as the ray starts 1 above the player and may slope.
        // A shore too far off is passed over for the next hit.
        if (across >= minDistanceToLandOut) continue;
        // Back from behind the shore onto its land-side face; the cast reaches past the obstacle to the water.
        const float reach = dist + 3;
        platform::RaycastHit face;
        if (Physics::Raycast(land + Vector3(0, 1, 0) + 2.0f * dir, -dir, face, reach, waterObstacleLayer)) {
            // Lands 0.4 further inland than the face that was hit, at the player's present height.
            Land({face.point.x + BEHIND_SHORE * dir.x, playerPosition.y, face.point.z + BEHIND_SHORE * dir.z},
                 face.collider);
            return;
        }
    }
}

void BoatController::Land(const Vector3& at, platform::Collider* shore) {
    auto* zone = shore ? shore->GetComponentInParent<LandscapeZoneObjectBase>(true) : nullptr;
    platform::GameObject* unit = lastUnit ? lastUnit->gameObject() : nullptr;
    Unmount(at);
    // The zone is set after Unmount, once the unit walks again and stands ashore. A shore without
    // a zone leaves the unit's zone unchanged.
    if (unit && zone && zone->CurrentLandscapeZone())
        VerticalCharacterMovementModule::TrySetLandscapeZoneConfig(unit, zone->CurrentLandscapeZone());
}

void BoatController::Unmount(const Vector3& unitPosition) {
    if (!isMounted) return;
    nextAllowMountTime = platform::Time::time() + COOL_DOWN;
    if (selfCollider) selfCollider->SetEnabled(true);
    PlayerMovement* movement = Movement();
    if (lastUnit) {
        // The boat stays where the player left the water, afloat at its own height.
        Vector3 at = lastUnit->transform()->position();
        at.y = transform()->position().y;
        transform()->SetPositionAndRotation(at, lastUnit->transform()->rotation());
    }
    // Walking is restored before the teleport below, so the move ashore happens under the walking
    // module.
    if (movement) movement->ActivateCharacterMovementModule();
    if (lastUnit)
        if (auto* animator = lastUnit->GetComponent<CharacterAnimatorController>())
            animator->DeactivateModule(animationMovementModule);
    Activate();
    // Must come after the boat has copied the unit's position, or the boat would end up on land
    // with him.
    if (movement) movement->TeleportTo(unitPosition);
    isMounted = false;
    // Shown directly, because the trigger handlers ignore units while isMounted is set and may
    // have missed this one.
    ShowButton();
}

void BoatController::Activate() {
    SetEnabled(true);
    if (objectVisual) objectVisual->SetActive(true);
}

// Switches off the component and the visual but not the trigger collider, which Mount and Unmount
// handle themselves.
void BoatController::Deactivate() {
    SetEnabled(false);
    if (objectVisual) objectVisual->SetActive(false);
}

// A boat taken away under a sailing player gives him his walking back.
void BoatController::OnDestroy() {
    if (!isMounted) return;
    isMounted = false;
    // A player who has already left the boat's movement keeps the one he has. Unlike Unmount,
    // nobody is teleported here.
    if (PlayerMovement* movement = Movement(); movement && movement->OnBoat())
        movement->ActivateCharacterMovementModule();
    if (lastUnit)
        if (auto* animator = lastUnit->GetComponent<CharacterAnimatorController>())
            animator->DeactivateModule(animationMovementModule);
}
