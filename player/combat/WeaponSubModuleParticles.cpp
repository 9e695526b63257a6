/*
 * Restarts the particle effect that belongs to the attack stage; an unset effect is skipped.
 */
#include "player/combat/WeaponSubModuleParticles.h"

#include "platform/render/ParticleSystem.h"

namespace {

void RestartParticle(platform::ParticleSystem* particle) {
    if (!particle) return;
    particle->Stop(true);
    // Live particles are removed before playing, so quick attacks do not pile up effects.
    particle->Clear(true);
    particle->Play(true);
}

}  // namespace

void WeaponSubModuleParticles::DoAttackStage(AttackStage stage) {
    if (stage == AttackStage::DoDamage) RestartParticle(doDamageParticle.Get());
    if (stage == AttackStage::StartAttack) RestartParticle(startParticle.Get());
}
