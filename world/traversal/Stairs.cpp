/*
 * Turns a trigger entry into a climb. OnTriggerEnter starts a unit that may climb at once and puts
 * any other in botsMovements, which Update tries again each frame and OnTriggerExit clears of
 * units that leave. Both paths meet in StartClimb, which hands the unit's movement over to these
 * stairs. The two ends supply the exit zones through their StairsComponent, looked up once and
 * cached. A pair of colliders set to ignore each other stays so until ResetColliders.
 */
#include "world/traversal/Stairs.h"

#include "frame/Game.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "player/units/PlayerMovement.h"
#include "player/units/UnitMovementStatesController.h"
#include "player/units/UserUnit.h"
#include "ui/sound/SoundEventReceiver.h"
#include "world/traversal/StairsComponent.h"

#include <algorithm>
#include <cmath>

BLOCKYARD_REGISTER(Stairs);

using platform::Vector3;

namespace {
// A missing end gives a default End rather than an error.
IClimbableStairs::End EndOf(const StairsComponent* end) {
    IClimbableStairs::End result;
    if (end) {
        result.onExitLandscapeZone = end->ExitLandscapeZoneConfig();
        result.forbidChangeZone = end->ForbidChangeZone();
    }
    return result;
}

StairsComponent* EndComponent(platform::Ref<StairsComponent>& cached, platform::Transform* end) {
    // An empty cache is looked up again on the next call, so a component that appears later is
    // still found.
    if (!cached && end) cached = end->gameObject()->GetComponent<StairsComponent>();
    return cached.Get();
}
}  // namespace

StairsComponent* Stairs::TopStairsComponent() {
    return EndComponent(topStairs, topTransform.Get());
}

StairsComponent* Stairs::BottomStairsComponent() {
    return EndComponent(bottomStairs, bottomTransform.Get());
}

bool Stairs::HasEnds() {
    return TopStairsComponent() && BottomStairsComponent();
}

void Stairs::Awake() {
    BuildTrigger();
    // HasEnds also fills topStairs and bottomStairs, which the const TopStairs and BottomStairs
    // read without looking anything up.
    if (!HasEnds()) platform::Log::Error("Stairs {0} have no ends", gameObject()->Name());
}

// A trigger fitted to the mesh, higher by the offset at both ends and 0.3 deeper; the margins and the depth are in
// world units, whatever the object's scale.
void Stairs::BuildTrigger() {
    // Removed immediately, so that the old box is gone before the new one is added and measured.
    if (auto* old = GetComponent<platform::BoxCollider>()) platform::DestroyImmediate(old);
    auto* box = gameObject()->AddComponent<platform::BoxCollider>();
    const Vector3 c = box->center();
    const Vector3 s = box->size();
    // The absolute value handles mirrored objects, and the small floor keeps the divisions below
    // from dividing by zero.
    const Vector3 scale = glm::max(glm::abs(transform()->lossyScale()), Vector3(1e-4f));
    // The centre rises by the offset while the height grows by twice the offset, so the lower face
    // stays and the upper one rises. With offset 0.5 and scale 2 the centre moves 0.25 and the
    // height grows 0.5 in local units, which lifts the top by 1 world unit.
    box->SetCenter({c.x, c.y + offset / scale.y, c.z});
    box->SetSize({s.x, s.y + 2 * offset / scale.y, s.z + 0.3f / scale.z});
    box->SetIsTrigger(true);
    // The depth in world units without the extra 0.3.
    stairSizeZ = s.z * scale.z;
}

Vector3 Stairs::TopPosition() const {
    return topTransform ? topTransform->position() : transform()->position();
}

IClimbableStairs::End Stairs::BottomStairs() const {
    return EndOf(bottomStairs.Get());
}

IClimbableStairs::End Stairs::TopStairs() const {
    return EndOf(topStairs.Get());
}

std::optional<StairInfoResult> Stairs::GetStairInfoResult(const Vector3& point) {
    StairsComponent* top = TopStairsComponent();
    StairsComponent* bottom = BottomStairsComponent();
    if (!top || !bottom || top->ForbidChangeZone() || bottom->ForbidChangeZone()) return std::nullopt;
    // A point 4 from the top and 1 from the bottom takes the first branch: the distant zone is the
    // top's, the closest is the bottom's, the anchor is the top and the direction is up.
    const float dTop = glm::distance(point, topTransform->position());
    const float dBottom = glm::distance(point, bottomTransform->position());
    if (dTop > dBottom)
        return StairInfoResult(top->ExitLandscapeZoneConfig(), bottom->ExitLandscapeZoneConfig(), topTransform.Get(),
                               Vector3(0, 1, 0));
    return StairInfoResult(bottom->ExitLandscapeZoneConfig(), top->ExitLandscapeZoneConfig(), bottomTransform.Get(),
                           Vector3(0, -1, 0));
}

void Stairs::StartClimb(PlayerMovement* unit) {
    if (!unit) return;
    unit->ActivateVerticalCharacterMovementModule(this);
    // A unit without a states controller still climbs; only the flag is left out. The sound is for
    // the player alone.
    if (auto* states = unit->GetComponent<UnitMovementStatesController>()) states->SetClimbState(true);
    if (climbSound && unit->GetComponent<UserUnit>())
        if (SoundEventReceiver* sounds = Game::GlobalSoundEventReceiver()) sounds->Play(climbSound);
}

// From then on GetStairInfoResult gives none, and leaving the trigger of either end no longer
// changes a unit's zone.
void Stairs::ForbidChangeZone() {
    if (auto* top = TopStairsComponent()) top->SetForbidChangeZone(true);
    if (auto* bottom = BottomStairsComponent()) bottom->SetForbidChangeZone(true);
}

void Stairs::ResetColliders() {
    // Collision comes back only if both colliders still exist, but both slots are freed in any
    // case for the next pair.
    if (firstCollider && secondCollider)
        platform::Physics::IgnoreCollision(firstCollider.Get(), secondCollider.Get(), false);
    firstCollider = nullptr;
    secondCollider = nullptr;
}

void Stairs::Update() {
    // Destroyed units go first, because the loop follows each reference without checking it.
    std::erase_if(botsMovements, [](const platform::Ref<UnitMovementStatesController>& s) { return !s; });
    for (auto it = botsMovements.begin(); it != botsMovements.end(); ++it) {
        if (!(*it)->AllowStairsClimb()) continue;
        // Fetched before the erase, which invalidates the iterator; the return then leaves the
        // loop before it could be used again.
        auto* movement = (*it)->GetComponent<PlayerMovement>();
        botsMovements.erase(it);
        StartClimb(movement);
        return;
    }
}

void Stairs::OnTriggerEnter(platform::Collider* other) {
    if (!other || !HasEnds()) return;
    platform::GameObject* unit = other->gameObject();
    auto* movement = unit->GetComponent<PlayerMovement>();
    auto* states = unit->GetComponent<UnitMovementStatesController>();
    if (!movement || !states) return;
    // A unit already climbing these stairs may touch the trigger again; starting over would repeat
    // the sound and take another collider slot.
    if (movement->IsVerticalMovementModule() && movement->verticalCharacterMovementModule.stairs.Get() == this) return;
    if (!states->AllowStairsClimb()) {
        // A unit waits in the list once, however often it enters.
        const bool waiting = std::any_of(botsMovements.begin(), botsMovements.end(),
                                         [states](const auto& s) { return s.Get() == states; });
        if (!waiting) botsMovements.emplace_back(states);
        return;
    }
    // The slots fill in order of entry, and a third climber gets none until ResetColliders frees
    // them.
    if (!firstCollider)
        firstCollider = other;
    else if (!secondCollider)
        secondCollider = other;
    // The same collider can fill both slots by entering twice, and that makes no pair.
    if (firstCollider && secondCollider && firstCollider.Get() != secondCollider.Get())
        platform::Physics::IgnoreCollision(firstCollider.Get(), secondCollider.Get(), true);
    StartClimb(movement);
}

// Only the waiting list is touched; a climb under way goes on.
void Stairs::OnTriggerExit(platform::Collider* other) {
    if (!other) return;
    auto* states = other->gameObject()->GetComponent<UnitMovementStatesController>();
    if (states) std::erase_if(botsMovements, [states](const auto& s) { return s.Get() == states; });
}
