#pragma once
#include "platform/core/Resources.h"

// The identity that names time markers; compared by identity.
class TimeMarkerAsset : public platform::DataAsset {
public:
    template <class V>
    void Fields(V&) {}
};
