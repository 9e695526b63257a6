/*
 * Keeps a unit in the level's unit list from Awake to OnDestroy and finds its companion components
 * on demand. A derived class that overrides OnCreate or OnRemove has to call the base version, or
 * the listing is skipped.
 */
#include "player/units/UnitBase.h"

#include "frame/Game.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/physics/CharacterController.h"
#include "player/combat/IUnitHealth.h"
#include "player/units/PlayerMovement.h"
#include "player/units/UnitsList.h"
#include "ui/haptics/SmartVibroController.h"
#include "ui/haptics/VibrationEventConfig.h"
#include "ui/sound/SoundEventConfig.h"
#include "ui/sound/SoundEventReceiver.h"

BLOCKYARD_REGISTER(UnitBase);

// The lookup is cached once it succeeds; until then each call searches again, so a health
// component added later is still found.
IUnitHealth* UnitBase::Health() {
    if (!health) health = GetComponent<IUnitHealth>();
    return health.Get();
}

::PlayerMovement* UnitBase::PlayerMovement() {
    if (!playerMovement) playerMovement = GetComponent<::PlayerMovement>();
    return playerMovement.Get();
}

float UnitBase::CalculateRadius() const {
    auto* capsule = GetComponent<platform::CharacterController>();
    return capsule ? capsule->radius() : 0;
}

void UnitBase::PlayHit() {
    if (SoundEventReceiver* receiver = Game::GlobalSoundEventReceiver()) receiver->Play(soundHitConfig);
    if (SmartVibroController* vibro = Game::SmartVibroController()) vibro->Play(vibroHitConfig);
}

void UnitBase::OnCreate() {
    UnitsList::Add(this);
    // Taken once here, so a later change of the capsule's radius needs SetSizeRadius.
    sizeRadius = CalculateRadius();
}

void UnitBase::OnRemove() {
    UnitsList::Remove(this);
}
