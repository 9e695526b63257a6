#pragma once
#include "platform/core/Resources.h"

// The catalogue of thing configurations. Its members come with the resource economy.
class ThingsOptions : public platform::DataAsset {
public:
    template <class V>
    void Fields(V&) {}
};
