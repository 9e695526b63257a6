#pragma once
#include <cstdint>
#include <string>

// One level of an upgrade table.
struct UpgradeLevelInfo {
    std::string name;  // for the designers
    double Value = 0;  // the characteristic at this level
    int32_t Cost = 0;  // the price of reaching this level from the one below; never charged for level 0

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("Value", Value);
        v("Cost", Cost);
    }
};
