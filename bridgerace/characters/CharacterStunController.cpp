/*
 * Knocks a racer over when it touches one that carries more, and lets the push fade. Awake builds
 * a child trigger whose contacts reach OnContact; that decides whether this racer loses, and
 * DoGraaz applies the push, the timers and the loss of its things. Update then feeds the fading
 * push to PlayerMovement and holds the input lock until IsStuned turns false. Bridge triggers
 * entered and left keep a count that blocks new knocks.
 */
#include "bridgerace/characters/CharacterStunController.h"

#include "bridgerace/characters/BridgeCharacterAnimatorController.h"
#include "bridgerace/course/BridgeController.h"
#include "bridgerace/items/GroundItemController.h"
#include "bridgerace/items/GroundItemPickUpUnit.h"
#include "economy/backpack/BackPackController.h"
#include "frame/states/InGameContext.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/CapsuleCollider.h"
#include "player/units/OnTriggerObserver.h"
#include "player/units/PlayerMovement.h"

#include <algorithm>

BLOCKYARD_REGISTER(CharacterStunController);

using platform::Vector3;

void CharacterStunController::Awake() {
    playerMovement = GetComponent<PlayerMovement>();
    backPackController = GetComponent<BackPackController>();
    groundItemPickUpUnit = GetComponent<GroundItemPickUpUnit>();
    groundItemController = InGameContext::Find<GroundItemController>();
    platform::GameObject* stun = platform::GameObject::Create("StunTriggerObject");
    stun->transform()->SetParent(transform(), false);
    stun->transform()->SetLocalPosition(Vector3(0));
    // With its centre at height 1 and a height of 2, the capsule spans the racer from 0 to 2 above
    // its origin.
    auto* capsule = stun->AddComponent<platform::CapsuleCollider>();
    capsule->SetIsTrigger(true);
    capsule->SetCenter(Vector3(0, 1, 0));
    capsule->SetHeight(2);
    capsule->SetRadius(0.75f);
    auto* observer = stun->AddComponent<OnTriggerObserver>();
    contact_ = observer->OnEnter.Subscribe([this](OnTriggerObserver*, platform::Collider* c) { OnContact(c); });
}

// Either condition is enough. With the defaults at 60 frames a second, a push of 10 falls below
// 0.2 after 28 frames, about half a second, so the one-second input lock decides when control
// returns.
bool CharacterStunController::IsStuned() const {
    return glm::length(impact) > 0.2f || lockInputTime > platform::Time::time();
}

bool CharacterStunController::CanBeStunned() const {
    return platform::Time::time() >= immuneTime && !LockedByBridge();
}

void CharacterStunController::OnContact(platform::Collider* other) {
    if (!CanBeStunned() || !other) return;
    // The component is looked up on the touched object itself. A rival's child trigger carries
    // none, so only a collider on the racer's own object counts.
    auto* rival = other->gameObject()->GetComponent<CharacterStunController>();
    if (!rival || rival == this) return;
    const int mine = backPackController ? backPackController->Count() : 0;
    const int theirs = rival->backPackController ? rival->backPackController->Count() : 0;
    // Each racer judges only its own loss: with 3 against 5 the one with 3 falls, and the other's
    // check does nothing. On equal counts nobody falls.
    if (mine < theirs) DoGraaz(rival);
}

// Does not test CanBeStunned, so callers have to; the other racer must not be null.
void CharacterStunController::DoGraaz(CharacterStunController* other) {
    const float now = platform::Time::time();
    // With the defaults, control returns after 1 second and immunity lasts 2, which leaves about a
    // second to get away.
    immuneTime = now + stunImmuneTime;
    Vector3 away = transform()->position() - other->transform()->position();
    away = glm::length(away) < 0.00001f ? Vector3(0) : glm::normalize(away);
    // On level ground the push rises at 45 degrees: 10 becomes about 7.07 sideways and 7.07 up.
    // Racers at the very same position give a push straight up.
    AddImpact(away + Vector3(0, 1, 0), impulseValue);
    // Set before the things are dropped, so the racer cannot gather its own pile straight away.
    if (groundItemPickUpUnit) groundItemPickUpUnit->PickUpLocktime = now + 1;
    while (backPackController && !backPackController->IsEmpty()) {
        ThingPtr thing = backPackController->GetAnyThing(nullptr);
        // Ends the loop if the backpack yields nothing although it is not empty; otherwise it
        // would spin forever.
        if (!thing) break;
        if (groundItemController)
            groundItemController->DropThing(thing);
        else
            thing->Destroy();
    }
    UpdateAnimator();
}

void CharacterStunController::AddImpact(Vector3 dir, float force) {
    dir = glm::length(dir) <= 0.00001f ? Vector3(0) : glm::normalize(dir);
    dir.y = std::abs(dir.y);  // a push never points downwards
    // Pushes add up, while the input lock starts afresh with each one.
    impact += dir * force;
    lockInputTime = platform::Time::time() + lockInputDelay;
}

void CharacterStunController::Update() {
    // The force is passed on before damping, so the first frame gets the push in full.
    if (playerMovement) playerMovement->SetAdditionalForce(IsStuned() ? impact : Vector3(0));
    // Clamped to 1, so a long frame stops the push instead of reversing it: at 0.2 seconds, 8
    // times 0.2 would be 1.6.
    const float t = std::clamp(damping * platform::Time::deltaTime(), 0.0f, 1.0f);
    impact = impact * (1 - t);
    if (playerMovement) playerMovement->DisableMovement.SetValue(IsStuned(), this);
    UpdateAnimator();
}

platform::Animator* CharacterStunController::FindAnimator() {
    auto* feed = GetComponent<BridgeCharacterAnimatorController>();
    return feed ? feed->Animator() : nullptr;
}

// animatorValue holds true while the fall flag is set and is empty otherwise, so the animator is
// written only when the stun begins or ends.
void CharacterStunController::UpdateAnimator() {
    const bool stunned = IsStuned();
    if (stunned && animatorValue != true) {
        if (auto* animator = FindAnimator()) animator->SetBool(FALL_KEY, true);
        animatorValue = true;
    } else if (!stunned && animatorValue == true) {
        if (auto* animator = FindAnimator()) animator->SetBool(FALL_KEY, false);
        animatorValue.reset();
    }
}

void CharacterStunController::OnTriggerEnter(platform::Collider* other) {
    // A count, not a flag, because neighbouring bridge triggers may overlap and leaving one must
    // not unlock the other. BridgeController::Awake sets the tag tested here.
    if (other && other->gameObject()->CompareTag(BridgeController::BRIDGE_TAG)) ++bridgeTriggers;
}

void CharacterStunController::OnTriggerExit(platform::Collider* other) {
    if (other && other->gameObject()->CompareTag(BridgeController::BRIDGE_TAG))
        bridgeTriggers = std::max(bridgeTriggers - 1, 0);
}
