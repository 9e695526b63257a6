#pragma once
#include "platform/core/Resources.h"

// Names a sound channel by its identity: events on the same channel share one audio source of a receiver.
class SoundChannelConfig : public platform::DataAsset {
public:
    template <class V>
    void Fields(V&) {}
};
