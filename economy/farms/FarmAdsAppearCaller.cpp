/*
 * Passes a trigger's enter and exit events to the farm found among its parents in Awake. Colliders
 * without a UserUnit are ignored, so workers walking through do not open the panel.
 */
#include "economy/farms/FarmAdsAppearCaller.h"

#include "economy/farms/FarmController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/physics/Collider.h"
#include "player/units/UserUnit.h"

BLOCKYARD_REGISTER(FarmAdsAppearCaller);

void FarmAdsAppearCaller::Awake() {
    farmController = GetComponentInParent<FarmController>(true);
}

void FarmAdsAppearCaller::OnTriggerEnter(platform::Collider* other) {
    FarmController* farm = farmController.Get();
    // Once the extra workers came the farm shows only its filling panel here.
    if (farm && other && other->GetComponent<UserUnit>()) farm->ShowAdsBlock();
}

// Uses the same test as OnTriggerEnter, so that showing and hiding stay paired.
void FarmAdsAppearCaller::OnTriggerExit(platform::Collider* other) {
    FarmController* farm = farmController.Get();
    if (farm && other && other->GetComponent<UserUnit>()) farm->HideAdsBlock();
}
