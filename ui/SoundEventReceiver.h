#pragma once
#include "platform/core/Component.h"

class SoundEventConfig;

// Plays sound events on its channel; the last one played is the active one.
class SoundEventReceiver : public platform::Component {
public:
    void Play(SoundEventConfig* config);
    void Stop(SoundEventConfig* config);
    SoundEventConfig* Active() const { return active_; }

private:
    SoundEventConfig* active_ = nullptr;
};
