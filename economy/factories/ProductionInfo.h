#pragma once
#include <string>

class ThingConfig;

// One line of a recipe: a kind of thing, how many per cycle and the stock cap.
struct ProductionInfo {
    std::string name;
    ThingConfig* Thing = nullptr;
    int Count = 1;
    int MaxThingsInStack = 63;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("Thing", Thing);
        v("Count", Count);
        v("MaxThingsInStack", MaxThingsInStack);
    }
};
