#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/Resources.h"

#include <vector>

// A music: its tracks, played in turn, and the volume they play at.
class MusicConfig : public platform::DataAsset {
public:
    bool StartFromRandom = false;             // the first track is chosen at random
    float Volume = 1;                         // the music source's volume for this music
    std::vector<platform::AudioClip*> Clips;  // a missing clip reads as null and plays nothing

    template <class V>
    void Fields(V& v) {
        v("StartFromRandom", StartFromRandom);
        v("Volume", Volume);
        v("Clips", Clips);
    }
};
