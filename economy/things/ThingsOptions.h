#pragma once
#include "platform/core/Resources.h"

#include <string_view>
#include <vector>

class ThingConfig;

// The catalogue of every kind of thing.
class ThingsOptions : public platform::DataAsset {
public:
    std::vector<ThingConfig*> AllThings;

    template <class V>
    void Fields(V& v) {
        v("AllThings", AllThings);
    }

    // The first entry whose asset name is exactly thingName; null for an empty name or no match.
    ThingConfig* FindByName(std::string_view thingName) const;
};
