#pragma once
#include "platform/core/Object.h"
#include "player/combat/AttackStage.h"

namespace platform {
class ParticleSystem;
}

// The effects a weapon replays as an attack starts and as it hits; either may be left out.
class WeaponSubModuleParticles {
public:
    platform::Ref<platform::ParticleSystem> startParticle;
    platform::Ref<platform::ParticleSystem> doDamageParticle;

    template <class V>
    void Fields(V& v) {
        v("startParticle", startParticle);
        v("doDamageParticle", doDamageParticle);
    }

    void DoAttackStage(AttackStage stage);
};
