/*
 * Reflects the mining stage in the character's animator and tool models. Awake subscribes to the
 * unit's stage event and follows the active animator where a controller provides one, otherwise it
 * takes an animator from the children. A stage change sets the "Mine" flag and then picks the
 * tool.
 */
#include "world/mining/MiningUnitVisual.h"

#include "economy/things/ThingConfig.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "player/units/IUnitAnimatorController.h"

BLOCKYARD_REGISTER(MiningUnitVisual);

void MiningUnitVisual::Awake() {
    miningUnit = GetComponent<MiningUnit>();
    if (miningUnit)
        stageSubscription = miningUnit->OnChangeMiningStage.Subscribe(
            [this](MiningUnit::MiningStage stage) { OnChangeMiningStage(stage); });
    if (auto* controller = GetComponent<IUnitAnimatorController>()) {
        animator = controller->ActiveAnimator();
        animatorSubscription = controller->OnChangeActiveAnimator().Subscribe(
            [this](platform::Animator* active) { OnChangeActiveAnimator(active); });
    } else {
        animator = GetComponentInChildren<platform::Animator>(true);
    }
}

void MiningUnitVisual::Start() {
    // The subscription reports changes only, so the stage already in force is applied once here.
    if (miningUnit) OnChangeMiningStage(miningUnit->CurrentStage());
}

void MiningUnitVisual::OnChangeActiveAnimator(platform::Animator* controller) {
    animator = controller;
}

void MiningUnitVisual::OnChangeMiningStage(MiningUnit::MiningStage stage) {
    if (animator) animator->SetBool("Mine", stage == MiningUnit::MiningStage::Mining);
    UpdateTool();
}

void MiningUnitVisual::UpdateTool() {
    ThingConfig* block = miningUnit ? miningUnit->CurrentNearestBlock() : nullptr;
    const bool mining = miningUnit && miningUnit->CurrentStage() == MiningUnit::MiningStage::Mining;
    ::MiningToolConfig* wanted = block && mining ? block->MiningToolConfig : nullptr;
    // Tools that do not match are switched off in the same pass, so a null wanted, as when mining
    // stops, hides the whole set.
    for (auto& tool : tools)
        if (tool.Tool) tool.Tool->SetActive(wanted && tool.MiningToolConfig == wanted);
}
