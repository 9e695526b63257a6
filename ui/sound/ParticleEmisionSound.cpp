/*
 * Follows the emission switch of the particle system on its object and turns its changes into Play
 * and Stop calls on a receiver.
 */
#include "ui/sound/ParticleEmisionSound.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/render/ParticleSystem.h"
#include "ui/sound/SoundEventReceiver.h"

BLOCKYARD_REGISTER(ParticleEmisionSound);

void ParticleEmisionSound::Awake() {
    particle = GetComponent<platform::ParticleSystem>();
}

void ParticleEmisionSound::LateUpdate() {
    platform::ParticleSystem* system = particle.Get();
    if (!system) return;
    // The flag makes this act on changes; without it the event would start again every frame.
    if (system->emission.enabled && !isEmittingSoundPlaying) {
        isEmittingSoundPlaying = true;
        if (SoundEventReceiver* receiver = soundEventReceiver.Get()) receiver->Play(emittingSound);
    } else if (!system->emission.enabled && isEmittingSoundPlaying) {
        StopSound();
    }
}

void ParticleEmisionSound::OnDisable() {
    // LateUpdate no longer runs on a disabled component, so a sound still playing has to be
    // stopped here.
    if (isEmittingSoundPlaying) StopSound();
}

void ParticleEmisionSound::StopSound() {
    // Clearing the flag lets the sound start again after the component is re-enabled.
    isEmittingSoundPlaying = false;
    if (SoundEventReceiver* receiver = soundEventReceiver.Get()) receiver->Stop(emittingSound);
}
