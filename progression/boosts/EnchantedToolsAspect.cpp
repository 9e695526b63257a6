#include "progression/boosts/EnchantedToolsAspect.h"

#include "progression/boosts/EnchantedToolsAspectConfig.h"
#include "world/mining/MiningUnit.h"

void EnchantedToolsAspect::Refresh(AspectConfig* config) {
    BaseAspect::Refresh(config);
    if (auto* own = CastConfig<EnchantedToolsAspectConfig>(config)) mineMultiplier = own->EnchantedMultiplier();
}

void EnchantedToolsAspect::Activate() {
    platform::GameObject* owner = Owner.Get();
    if (MiningUnit* miner = owner ? owner->GetComponent<MiningUnit>() : nullptr) miner->MineMiltiplier = mineMultiplier;
}

void EnchantedToolsAspect::Deactivate() {
    platform::GameObject* owner = Owner.Get();
    if (MiningUnit* miner = owner ? owner->GetComponent<MiningUnit>() : nullptr) miner->MineMiltiplier = 1;
}
