#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class ParticleSystem;
}

// Plays a particle effect on request; authored animation events call PlayParticle.
class FxSpawner : public platform::Component {
public:
    platform::Ref<platform::ParticleSystem> particle;

    template <class V>
    void Fields(V& v) {
        v("particle", particle);
    }

    void PlayParticle();
};
