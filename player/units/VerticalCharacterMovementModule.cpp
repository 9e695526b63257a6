/*
 * Moves a character on stairs: vertical input climbs, and near either end it is turned into
 * horizontal input to step on or off. UpdateMovement compares the position with the top of the
 * stairs, probes for ground on the way down and, once an end is passed, calls SelfDeactivate to
 * return to walking. The last probe distance and z position carry over between frames, so one
 * descent is judged across several updates.
 */
#include "player/units/VerticalCharacterMovementModule.h"

#include "frame/landscape/IInLandscapeZone.h"
#include "frame/landscape/LandscapeZoneObjectBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "player/units/IClimbableStairs.h"
#include "player/units/PlayerMovement.h"
#include "player/units/UnitMovementStatesController.h"

#include <algorithm>
#include <cmath>

using platform::Vector3;

namespace {
constexpr float INF = std::numeric_limits<float>::infinity();
}

void VerticalCharacterMovementModule::Deactivate() {
    stairs = nullptr;
    ClearClimbState();
}

void VerticalCharacterMovementModule::ClearClimbState() {
    if (!playerMovement) return;
    if (auto* states = playerMovement->GetComponent<UnitMovementStatesController>()) states->SetClimbState(false);
}

// Forgets the descent so far: infinity means no ground distance recorded yet, and NaN no z
// position.
void VerticalCharacterMovementModule::PrepareDefault() {
    previousMinDistance = INF;
    previousZPosition = std::numeric_limits<float>::quiet_NaN();
}

// Swaps y and z, so climbing down (0, -1, 0) becomes a step back (0, 0, -1).
Vector3 VerticalCharacterMovementModule::ConvertToHorizontalMovement(const Vector3& v) {
    return {v.x, v.z, v.y};
}

// Gives a 3 × 3 grid around the position; with radius 0.5 the x and z offsets are each 0, 0.5 or
// -0.5.
std::vector<Vector3> VerticalCharacterMovementModule::GetRays(const Vector3& position, float radius) {
    std::vector<Vector3> origins;
    origins.reserve(9);
    for (float dz : {0.0f, radius, -radius})
        for (float dx : {0.0f, radius, -radius})
            origins.push_back(position + Vector3(dx, 0, dz));
    return origins;
}

float VerticalCharacterMovementModule::GetMinDistance(const std::vector<Vector3>& origins,
                                                      const Vector3& customInput) const {
    const Vector3 dir = Direction(customInput);
    if (dir == Vector3(0)) return INF;
    // Passes over character capsules and objects marked to be ignored, so the nearest remaining
    // hit counts as ground.
    auto skip = [](const platform::RaycastHit& hit) {
        if (!hit.collider) return true;
        platform::GameObject* go = hit.collider->gameObject();
        return go->GetComponent<platform::CharacterController>() != nullptr ||
               go->GetComponent<IClimbRayIgnored>() != nullptr;
    };
    float best = INF;
    for (const Vector3& origin : origins) {
        auto hit = platform::Physics::RaycastNearest(platform::Ray(origin, dir), skip);
        if (hit) best = std::min(best, glm::length(hit->point - origin));
    }
    return best;
}

void VerticalCharacterMovementModule::Move(const Vector3& customInput) {
    MoveCapsule(InputVelocity(customInput) + gravityVelocity + AdditionalForce());
}

void VerticalCharacterMovementModule::Climb(const Vector3& input, Vector3& given) {
    given = input;
    Move(input);
}

void VerticalCharacterMovementModule::Step(const Vector3& input, Vector3& given) {
    given = ConvertToHorizontalMovement(input);
    Move(given);
}

void VerticalCharacterMovementModule::UpdateMovement(const Vector3& input) {
    shouldExit = false;
    IClimbableStairs* climbed = stairs.Get();
    const Vector3 T = climbed ? climbed->TopPosition() : Vector3(0);
    const float S = climbed ? climbed->StairSizeZ() : 0;
    const float r = characterController ? characterController->radius() : 0;
    const Vector3 P = playerMovement->transform()->position();
    Vector3 given(0);
    bool stepping = false;

    // Going up: climb until 0.01 above the top, then step toward +z. With the top at z 10, stair
    // size 0.3 and radius 0.5, the exit comes past z 10.8.
    if (input.y > 0) {
        PrepareDefault();
        if (P.y - T.y <= 0.01f) {
            Climb(input, given);
        } else {
            if (P.z > T.z + S + r) shouldExit = true;
            Step(input, given);
            stepping = true;
        }
    } else if (input.y < 0) {
        // Still over the upper edge, beyond z 9.5 in the same example: step back toward -z before
        // any descent or ground probing.
        if (P.z > T.z - r) {
            Step(input, given);
            return;
        }
        const float h = GetMinDistance(GetRays(P, r), input);
        // The first hit is always recorded, since its difference from infinity is infinite;
        // afterwards changes up to 0.01 are ignored.
        if (std::isfinite(h) && std::fabs(h - previousMinDistance) > 0.01f) previousMinDistance = h;
        const bool grounded = characterController && characterController->isGrounded();
        // Landing means ground closer than 0.1, a distance above the recorded one, a grounded
        // capsule with a hit within 1, or ground that was seen before and is now lost.
        const bool landing = h < 0.1f || (std::isfinite(h) && h > previousMinDistance) || (h <= 1 && grounded) ||
                             (!std::isfinite(h) && std::isfinite(previousMinDistance));
        if (!landing) {
            Climb(input, given);
        } else if (P.z <= T.z - r - S) {
            shouldExit = true;
            Climb(input, given);
        } else {
            // Stepping off should lower z. If z fell by 0.03 or less since the recorded value, say
            // from 9.40 to 9.39, the character is taken as blocked and leaves the stairs; a drop
            // to 9.35 records the new z and continues.
            if (!std::isnan(previousZPosition) && previousZPosition - P.z <= 0.03f) {
                shouldExit = true;
            } else {
                previousZPosition = P.z;
            }
            Step(input, given);
            stepping = true;
        }
    } else {
        Climb(input, given);
    }

    if (shouldExit) {
        // Only the sign matters: negative selects the bottom end, otherwise the top. A step moves
        // along z and a climb along y, hence the choice of component.
        direction = stepping ? given.z : given.y;
        SelfDeactivate();
    }
}

// The input only triggers the turn; its direction is not used, and the character gradually faces
// the identity rotation.
void VerticalCharacterMovementModule::UpdateRotation(const Vector3& input) {
    if (glm::length(input) > std::numeric_limits<float>::min()) TurnToward(platform::IdentityRotation());
}

// The stairs must be read before walking is activated, because that switch calls Deactivate, which
// clears them. The unit's current zone is kept when the chosen end forbids a change; otherwise
// that end's exit zone replaces it.
void VerticalCharacterMovementModule::SelfDeactivate() {
    PrepareDefault();
    IClimbableStairs* climbed = stairs.Get();
    if (climbed) climbed->ResetColliders();
    auto* tracker = playerMovement->GetComponent<IInLandscapeZone>();
    LandscapeZoneConfig* zone = tracker ? tracker->CurrentLandscapeZone() : nullptr;
    if (climbed) {
        const IClimbableStairs::End end = direction < 0 ? climbed->BottomStairs() : climbed->TopStairs();
        if (!end.forbidChangeZone) zone = end.onExitLandscapeZone;
    }
    TrySetLandscapeZoneConfig(playerMovement->gameObject(), zone);
    playerMovement->ActivateCharacterMovementModule();
    ClearClimbState();
}

void VerticalCharacterMovementModule::TrySetLandscapeZoneConfig(platform::GameObject* unit,
                                                                LandscapeZoneConfig* onExitLandscapeZone) {
    if (!unit) return;
    if (auto* zone = unit->GetComponent<LandscapeZoneObjectBase>()) zone->SetCurrentLandscapeZone(onExitLandscapeZone);
}
