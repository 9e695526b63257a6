/*
 * Forwards play and stop requests to another receiver, taking the authored one or looking one up
 * among the parents in Start. While the reference is empty, requests are dropped without a log.
 */
#include "ui/sound/TransitSoundEventReceiver.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "ui/sound/SoundEventReceiver.h"

BLOCKYARD_REGISTER(TransitSoundEventReceiver);

void TransitSoundEventReceiver::Start() {
    if (!targetReceiver) targetReceiver = GetComponentInParent<SoundEventReceiver>();
}

void TransitSoundEventReceiver::Play(SoundEventConfig* soundEvent) {
    if (SoundEventReceiver* target = targetReceiver.Get()) target->Play(soundEvent);
}

void TransitSoundEventReceiver::Stop(SoundEventConfig* soundEvent) {
    if (SoundEventReceiver* target = targetReceiver.Get()) target->Stop(soundEvent);
}
