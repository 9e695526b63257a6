#include "progression/boosts/EnchantedToolsAspect.h"

#include "progression/boosts/EnchantedToolsAspectConfig.h"
#include "progression/boosts/IMiningAspectTarget.h"

void EnchantedToolsAspect::Refresh(AspectConfig* config) {
    BaseAspect::Refresh(config);
    if (auto* own = CastConfig<EnchantedToolsAspectConfig>(config)) mineMultiplier = own->EnchantedMultiplier();
}

void EnchantedToolsAspect::Activate() {
    platform::GameObject* owner = Owner.Get();
    if (auto* miner = owner ? owner->GetComponent<IMiningAspectTarget>() : nullptr)
        miner->SetMineMultiplier(mineMultiplier);
}

void EnchantedToolsAspect::Deactivate() {
    platform::GameObject* owner = Owner.Get();
    if (auto* miner = owner ? owner->GetComponent<IMiningAspectTarget>() : nullptr) miner->SetMineMultiplier(1);
}
