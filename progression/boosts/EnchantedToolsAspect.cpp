/*
 * Copies the mining multiplier from the config, then on activation hands it to the owner's miner
 * and asks the tools controller for the enchanted look; deactivation takes both back. An owner
 * without either component simply misses that part.
 */
#include "progression/boosts/EnchantedToolsAspect.h"

#include "progression/boosts/EnchantedToolsAspectConfig.h"
#include "progression/boosts/IMiningAspectTarget.h"
#include "progression/boosts/ToolsVisualController.h"

void EnchantedToolsAspect::Refresh(AspectConfig* config) {
    BaseAspect::Refresh(config);
    // When the cast gives null, the multiplier keeps its earlier value, 5 on a new boost.
    if (auto* own = CastConfig<EnchantedToolsAspectConfig>(config)) mineMultiplier = own->EnchantedMultiplier();
}

void EnchantedToolsAspect::Activate() {
    platform::GameObject* owner = Owner.Get();
    toolsVisual = owner ? owner->GetComponent<ToolsVisualController>() : nullptr;
    if (ToolsVisualController* visual = toolsVisual.Get()) visual->ChangeToolVisualType(ToolVisualType::Enchanted);
    if (auto* miner = owner ? owner->GetComponent<IMiningAspectTarget>() : nullptr)
        miner->SetMineMultiplier(mineMultiplier);
}

void EnchantedToolsAspect::Deactivate() {
    platform::GameObject* owner = Owner.Get();
    // The controller refuses this change while the enchanted look shows and the boost is still in
    // the set with time left.
    if (ToolsVisualController* visual = toolsVisual.Get()) {
        visual->ChangeToolVisualType(visual->defaultVisualType);
        toolsVisual = nullptr;
    }
    if (auto* miner = owner ? owner->GetComponent<IMiningAspectTarget>() : nullptr) miner->SetMineMultiplier(1);
}
