#pragma once
#include "platform/core/Resources.h"

// A sound event: the clips and settings of one game sound; its members come with the audio.
class SoundEventConfig : public platform::DataAsset {
public:
    template <class V>
    void Fields(V&) {}
};
