/*
 * Makes things of one kind and resolves what mining that kind sounds and looks like, asking the
 * family when the kind has no answer itself.
 */
#include "economy/things/ThingConfig.h"

#include "platform/core/Registration.h"
#include "ui/sound/SoundEventConfig.h"

BLOCKYARD_REGISTER(ThingConfig);

ThingPtr ThingConfig::CrateOne(const platform::Vector3& position, const platform::Quaternion& rotation,
                               const platform::Vector3& scale) {
    // Thing uses enable_shared_from_this, so a shared_ptr must own it from the start.
    return std::make_shared<Thing>(this, position, rotation, scale, ThingState::Default);
}

SoundEventConfig* ThingConfig::MiningSound() const {
    if (miningSound) return miningSound;
    return ThingType ? ThingType->MiningSound : nullptr;
}

platform::Template* ThingConfig::ParticleObject() const {
    return ThingType ? ThingType->ParticleObject : nullptr;
}
