/*
 * Remembers the last config played; Stop clears it only for that same config, so stopping an older
 * sound leaves a newer one active.
 */
#include "ui/SoundEventReceiver.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(SoundEventReceiver);

void SoundEventReceiver::Play(SoundEventConfig* config) {
    if (!config) return;
    active_ = config;
}

void SoundEventReceiver::Stop(SoundEventConfig* config) {
    if (config && config == active_) active_ = nullptr;
}
