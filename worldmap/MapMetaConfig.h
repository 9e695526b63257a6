#pragma once
#include "platform/core/Resources.h"

// The world map's configuration; its members come with the world map.
class MapMetaConfig : public platform::DataAsset {
public:
    template <class V>
    void Fields(V&) {}
};
