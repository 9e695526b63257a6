/*
 * Gives the object pool a lookup from a game object to its particle effect. FindEffect prefers an
 * effect that is already there and otherwise wraps a ParticleSystem in an adapter, which forwards
 * the pool's questions to it.
 */
#include "app/ParticleEffects.h"

#include "frame/helpers/IParticleEffect.h"
#include "frame/pool/ObjectsPoolHelper.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace {

// A particle system seen as the pool's effect; it lives on the system's object, so it goes with it.
class ParticleSystemEffect : public platform::Component, public IParticleEffect {
public:
    // With no system on the object, the four methods answer 0 or false, which reads as an effect
    // that is over.
    float duration() const override { return System() ? System()->main.duration : 0; }
    bool loop() const override { return System() && System()->main.loop; }
    bool IsAlive(bool withChildren) const override { return System() && System()->IsAlive(withChildren); }
    int particleCount() const override { return System() ? System()->particleCount() : 0; }

private:
    // Looked up on each call and not cached, so no pointer is left over if the system is removed.
    platform::ParticleSystem* System() const { return GetComponent<platform::ParticleSystem>(); }
};

IParticleEffect* FindEffect(platform::GameObject* obj) {
    if (!obj) return nullptr;
    // An adapter added by an earlier call is found here too, so an object gets one at most.
    if (auto* own = obj->GetComponent<IParticleEffect>()) return own;
    if (!obj->GetComponent<platform::ParticleSystem>()) return nullptr;
    return obj->AddComponent<ParticleSystemEffect>();
}

}  // namespace

void InstallParticleEffects() {
    ObjectsPoolHelper::SetParticleLookup(FindEffect);
}
