#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class SoundEventConfig;
class SoundEventReceiver;

// Hands sound events on to a receiver; without an authored one, the first on its object or its parents.
class TransitSoundEventReceiver : public platform::Component {
public:
    platform::Ref<SoundEventReceiver> targetReceiver;

    template <class V>
    void Fields(V& v) {
        v("targetReceiver", targetReceiver);
    }

    void Start() override;
    void Play(SoundEventConfig* soundEvent);
    void Stop(SoundEventConfig* soundEvent);
};
