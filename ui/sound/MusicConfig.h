#pragma once
#include "platform/core/Resources.h"

#include <string>

// A level's music.
class MusicConfig : public platform::DataAsset {
public:
    std::string clip;

    template <class V>
    void Fields(V& v) {
        v("clip", clip);
    }
};
