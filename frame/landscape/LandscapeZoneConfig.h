#pragma once
#include "platform/core/Resources.h"

// One landscape zone of a level; zones are compared by identity.
class LandscapeZoneConfig : public platform::DataAsset {
public:
    template <class V>
    void Fields(V&) {}
};
