/*
 * Switches to a zone's camera by raising its priority when the player's collider enters a trigger,
 * and puts it back to 0 when the collider leaves. The events come from an observer on the
 * trigger's own object, subscribed in OnEnable and dropped in OnDisable.
 */
#include "world/cameras/CameraZone.h"

#include "frame/states/InGameContext.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "player/units/OnTriggerObserver.h"
#include "player/units/UserUnit.h"
#include "ui/panels/BackPackPanel.h"
#include "world/cameras/RotationCamera.h"

BLOCKYARD_REGISTER(CameraZone);

void CameraZone::Awake() {
    // Starts the camera at the same 0 that OnExit restores, whatever priority it was set up with.
    if (camera) camera->SetPriority(0);
}

void CameraZone::OnEnable() {
    if (!triggerCollider) return;
    platform::GameObject* go = triggerCollider->gameObject();
    auto* observer = go->GetComponent<OnTriggerObserver>();
    // The trigger may sit on another object than the zone, so the observer is added there; one
    // already present is shared.
    if (!observer) observer = go->AddComponent<OnTriggerObserver>();
    enterSubscription_ =
        observer->OnEnter.Subscribe([this](OnTriggerObserver* o, platform::Collider* c) { OnEnter(o, c); });
    exitSubscription_ =
        observer->OnExit.Subscribe([this](OnTriggerObserver* o, platform::Collider* c) { OnExit(o, c); });
}

void CameraZone::OnDisable() {
    enterSubscription_.Reset();
    exitSubscription_.Reset();
}

bool CameraZone::IsPlayer(const platform::Collider* other) {
    return other && other->gameObject()->GetComponent<UserUnit>() != nullptr;
}

void CameraZone::OnEnter(OnTriggerObserver*, platform::Collider* other) {
    if (!IsPlayer(other) || !camera) return;
    camera->SetPriority(priority);
    if (BackPackPanel* panel = InGameContext::Find<BackPackPanel>()) panel->HideForcefully();
    if (rotationCamera) rotationCamera->StopUpdateCamera = false;
}

void CameraZone::OnExit(OnTriggerObserver*, platform::Collider* other) {
    if (!IsPlayer(other) || !camera) return;
    camera->SetPriority(0);
    if (BackPackPanel* panel = InGameContext::Find<BackPackPanel>()) panel->ShowForcefully();
    if (rotationCamera) {
        // Updates are stopped before the turn back starts, so a finger still on the screen does
        // not rotate the camera against it.
        rotationCamera->StopUpdateCamera = true;
        rotationCamera->RotateToStartPosition();
    }
}
