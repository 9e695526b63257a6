#include "progression/boosts/BackpackAspect.h"

#include "economy/backpack/BackPackController.h"
#include "progression/boosts/BackpackAspectConfig.h"

void BackpackAspect::Refresh(AspectConfig* config) {
    BaseAspect::Refresh(config);
    if (auto* own = CastConfig<BackpackAspectConfig>(config)) backpackMultiplier = own->Multiplier();
}

void BackpackAspect::Activate() {
    platform::GameObject* owner = Owner.Get();
    if (auto* backpack = owner ? owner->GetComponent<BackPackController>() : nullptr)
        backpack->IncreaseMaxBackpack(backpackMultiplier);
}

void BackpackAspect::Deactivate() {
    platform::GameObject* owner = Owner.Get();
    if (auto* backpack = owner ? owner->GetComponent<BackPackController>() : nullptr) backpack->IncreaseMaxBackpack(1);
}
