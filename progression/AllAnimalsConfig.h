#pragma once
#include "platform/core/Resources.h"

// Every riding animal of the game; the animal configurations come with the mounts.
class AllAnimalsConfig : public platform::DataAsset {
public:
    template <class V>
    void Fields(V&) {}
};
