#pragma once
#include "platform/core/Math.h"

#include <string>
#include <vector>

// One candidate set of stock anchors: offsets from the factory, one per line.
struct FactoryVisualIconPosition {
    std::string name;
    std::vector<platform::Vector3> Positions;

    int Count() const { return static_cast<int>(Positions.size()); }

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("Positions", Positions);
    }
};
