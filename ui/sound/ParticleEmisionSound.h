#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class ParticleSystem;
}
class SoundEventConfig;
class SoundEventReceiver;

// Plays its event while the particle system on its object emits, and stops it when emission ends.
class ParticleEmisionSound : public platform::Component {
public:
    platform::Ref<SoundEventReceiver> soundEventReceiver;
    SoundEventConfig* emittingSound = nullptr;
    bool isEmittingSoundPlaying = false;

    template <class V>
    void Fields(V& v) {
        v("soundEventReceiver", soundEventReceiver);
        v("emittingSound", emittingSound);
    }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void StopSound();

    platform::Ref<platform::ParticleSystem> particle;
};
