/*
 * Turns a slot index into a column, a row and a layer, then maps these to local axes scaled by the
 * pile offset. The three layouts share that split and differ only in which axis takes columns and
 * rows.
 */
#include "economy/things/ThingPositionHelper.h"

#include <algorithm>

using platform::Vector3;

namespace {

struct PileSlot {
    int column;  // 0, +1, -1, +2, -2... from the centre
    int row;
    int layer;
};

// Counts below one (a pile authored empty) are taken as one rather than dividing by zero.
PileSlot SlotOf(int index, int xCount, int zCount) {
    xCount = std::max(1, xCount);
    zCount = std::max(1, zCount);
    int h = index % xCount;
    // Odd remainders go to the plus side, even ones to the minus side: 1 gives +1, 2 gives -1, 3
    // gives +2.
    int column = h % 2 == 1 ? (h + 1) / 2 : -(h / 2);
    // In a 3 by 3 pile index 13 gives column 1, row 4 % 3 = 1 and layer 13 / 9 = 1.
    return {column, (index / xCount) % zCount, index / (xCount * zCount)};
}

}  // namespace

Vector3 ThingPositionHelper::OneDirectionPill(int index, float pileOffset) {
    return OneDirectionPill(index, pileOffset, 3, 3);
}

Vector3 ThingPositionHelper::OneDirectionPill(int index, float pileOffset, int xCount, int zCount) {
    PileSlot s = SlotOf(index, xCount, zCount);
    return Vector3(s.column, s.layer, s.row) * pileOffset;
}

Vector3 ThingPositionHelper::InDirectionPill(int index, float pileOffset, int xCount, int zCount) {
    PileSlot s = SlotOf(index, xCount, zCount);
    // Rows 0, 1, 2 land at +1, 0, -1, which is centred for three rows only.
    return Vector3(1 - s.row, s.layer, s.column) * pileOffset;
}

Vector3 ThingPositionHelper::OutDirectionPill(int index, float pileOffset, int xCount, int zCount) {
    PileSlot s = SlotOf(index, xCount, zCount);
    return Vector3(s.row - 1, s.layer, s.column) * pileOffset;
}
