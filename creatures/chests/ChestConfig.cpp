/*
 * Makes chests from the template of their kind and ties each one to this config, from which it
 * later reads its loot.
 */
#include "creatures/chests/ChestConfig.h"

#include "creatures/chests/Chest.h"
#include "economy/things/ThingConfig.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "ui/haptics/VibrationEventConfig.h"
#include "ui/sound/SoundEventConfig.h"

BLOCKYARD_REGISTER(ChestConfig);

bool ChestConfig::HasContents() const {
    for (const LootStack& stack : LootStacks)
        if (stack.ThingConfig && stack.ThingsCount > 0) return true;
    return HasRewardItems();
}

Chest* ChestConfig::CrateOne(const platform::Vector3& position, const platform::Quaternion& rotation) {
    if (!ChestVisual) {
        platform::Log::Error("The chest kind {0} has no chest template", Name());
        return nullptr;
    }
    platform::GameObject* made = platform::Instantiate(ChestVisual, position, rotation);
    Chest* chest = made ? made->GetComponent<Chest>() : nullptr;
    if (!chest) {
        platform::Log::Error("The chest template of {0} holds no Chest", Name());
        // The object already exists in the scene, so it is removed before giving up.
        if (made) platform::Destroy(made);
        return nullptr;
    }
    chest->ChestConfig = this;
    // Logged only; the empty chest is still returned.
    if (!HasContents()) platform::Log::Error("The chest kind {0} holds nothing; its chests open empty", Name());
    return chest;
}
