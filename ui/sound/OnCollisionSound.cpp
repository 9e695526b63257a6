/*
 * Keeps a position that moves on when a collision begins at least minDistanceToNext away from it.
 */
#include "ui/sound/OnCollisionSound.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "ui/sound/SoundEventConfig.h"

BLOCKYARD_REGISTER(OnCollisionSound);

void OnCollisionSound::Start() {
    rememberedPosition_ = transform()->position();
}

void OnCollisionSound::OnCollisionEnter(const platform::Collision&) {
    const platform::Vector3 position = transform()->position();
    // Measured from the remembered place, not the last contact, so small steps add up: with 0.1,
    // contacts at 0.06 and 0.12 along a line move it at the second.
    if (glm::distance(position, rememberedPosition_) >= minDistanceToNext) rememberedPosition_ = position;
}
