#pragma once
#include "platform/core/Math.h"

// Local offsets of the slots of a pile: xCount columns and zCount rows per layer, layers stacked upwards.
// Columns fill outward from the centre: 0, +1, -1, +2, -2...
class ThingPositionHelper {
public:
    // A 3 × 3 pile.
    static platform::Vector3 OneDirectionPill(int index, float pileOffset);
    // Columns along x, rows along z.
    static platform::Vector3 OneDirectionPill(int index, float pileOffset, int xCount, int zCount);
    // A factory's input stock: columns along z, rows from +x toward -x.
    static platform::Vector3 InDirectionPill(int index, float pileOffset, int xCount, int zCount);
    // A factory's output stock: columns along z, rows from -x toward +x.
    static platform::Vector3 OutDirectionPill(int index, float pileOffset, int xCount, int zCount);
};
