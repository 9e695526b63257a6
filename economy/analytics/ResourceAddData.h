#pragma once
#include "economy/things/ThingConfig.h"

#include <string>
#include <vector>

// A tutorial step sent when the first thing of a kind is placed on a building.
struct ResourceAddData {
    ThingConfig* Thing = nullptr;
    std::string addEventName;

    template <class V>
    void Fields(V& v) {
        v("Thing", Thing);
        v("addEventName", addEventName);
    }

    // Whether some entry's step is still to be sent.
    static bool AnyMissing(const std::vector<ResourceAddData>& events);
    // Sends the step of the first entry of the kind; true when it was sent now and no entry's step is left.
    static bool SendPlaced(const std::vector<ResourceAddData>& events, const ThingConfig* kind);
};
