#pragma once
#include "platform/core/Component.h"

class SoundEventConfig;

// A silent stand-in that authored callbacks can point at.
class FakeSoundEventReceiver : public platform::Component {
public:
    template <class V>
    void Fields(V&) {}

    void Play(SoundEventConfig*) {}
    void Stop(SoundEventConfig*) {}
};
