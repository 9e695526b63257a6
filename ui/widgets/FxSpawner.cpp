/*
 * Starts the referenced particle effect on request; an empty reference does nothing.
 */
#include "ui/widgets/FxSpawner.h"

#include "platform/core/Registration.h"
#include "platform/render/ParticleSystem.h"

BLOCKYARD_REGISTER(FxSpawner);
BLOCKYARD_REGISTER_METHOD(FxSpawner, PlayParticle);

void FxSpawner::PlayParticle() {
    if (particle) particle->Play();
}
