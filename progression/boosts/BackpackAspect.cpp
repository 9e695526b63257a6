/*
 * Applies the boost by passing its multiplier to the owner's backpack component and undoes it by
 * passing 1. An owner that is gone or has no such component is skipped.
 */
#include "progression/boosts/BackpackAspect.h"

#include "progression/boosts/BackpackAspectConfig.h"
#include "progression/boosts/IBackpackAspectTarget.h"

void BackpackAspect::Refresh(AspectConfig* config) {
    BaseAspect::Refresh(config);
    // A config of another class is logged and leaves the multiplier as it was.
    if (auto* own = CastConfig<BackpackAspectConfig>(config)) backpackMultiplier = own->Multiplier();
}

void BackpackAspect::Activate() {
    platform::GameObject* owner = Owner.Get();
    if (auto* backpack = owner ? owner->GetComponent<IBackpackAspectTarget>() : nullptr)
        backpack->IncreaseMaxBackpack(backpackMultiplier);
}

void BackpackAspect::Deactivate() {
    platform::GameObject* owner = Owner.Get();
    if (auto* backpack = owner ? owner->GetComponent<IBackpackAspectTarget>() : nullptr)
        backpack->IncreaseMaxBackpack(1);
}
