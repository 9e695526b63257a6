#pragma once
#include "platform/core/Resources.h"

// A layout of construction slots. Its members come with the resource economy.
class ThingsPatternConfig : public platform::DataAsset {
public:
    template <class V>
    void Fields(V&) {}
};
