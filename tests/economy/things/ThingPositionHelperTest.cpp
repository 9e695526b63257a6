/*
 * Checks how an index in a pile turns into a position: columns fill first, then rows, then layers
 * going up, all scaled by the offset. The three layouts share the layers and differ in which axis
 * and direction the rows take.
 */
#include <gtest/gtest.h>

#include "economy/things/ThingPositionHelper.h"

using platform::Vector3;

namespace {

TEST(ThingPositionHelperTest, SlotsOfAThreeByThreePileInTheThreeLayouts) {
    struct Case {
        int index;
        Vector3 one, in, out;
    };
    // Expected slots in units of the offset. Index 26 is layer 2 (26 / 9), row 2, column 2, and
    // the third column lies at -1. One direction gives (-1, 2, 2); in and out put the column on z
    // and centre the rows on x, giving (-1, 2, -1) and (1, 2, -1).
    const Case cases[] = {
        {0, {0, 0, 0}, {1, 0, 0}, {-1, 0, 0}},    {1, {1, 0, 0}, {1, 0, 1}, {-1, 0, 1}},
        {2, {-1, 0, 0}, {1, 0, -1}, {-1, 0, -1}}, {3, {0, 0, 1}, {0, 0, 0}, {0, 0, 0}},
        {5, {-1, 0, 1}, {0, 0, -1}, {0, 0, -1}},  {6, {0, 0, 2}, {-1, 0, 0}, {1, 0, 0}},
        {9, {0, 1, 0}, {1, 1, 0}, {-1, 1, 0}},    {26, {-1, 2, 2}, {-1, 2, -1}, {1, 2, -1}},
    };
    const float offset = 0.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Left out, the grid size counts as 3 by 3, so both calls must agree.
        EXPECT_EQ(ThingPositionHelper::OneDirectionPill(c.index, offset), c.one * offset);
        EXPECT_EQ(ThingPositionHelper::OneDirectionPill(c.index, offset, 3, 3), c.one * offset);
        EXPECT_EQ(ThingPositionHelper::InDirectionPill(c.index, offset, 3, 3), c.in * offset);
        EXPECT_EQ(ThingPositionHelper::OutDirectionPill(c.index, offset, 3, 3), c.out * offset);
    }
}

TEST(ThingPositionHelperTest, OtherGridSizes) {
    EXPECT_EQ(ThingPositionHelper::OneDirectionPill(9, 0.44f), Vector3(0, 0.44f, 0));
    // 5 × 5: columns 0, +1, -1, +2, -2, then the next row; a layer holds 25.
    EXPECT_EQ(ThingPositionHelper::OneDirectionPill(3, 1, 5, 5), Vector3(2, 0, 0));
    EXPECT_EQ(ThingPositionHelper::OneDirectionPill(4, 1, 5, 5), Vector3(-2, 0, 0));
    EXPECT_EQ(ThingPositionHelper::OneDirectionPill(5, 1, 5, 5), Vector3(0, 0, 1));
    EXPECT_EQ(ThingPositionHelper::OneDirectionPill(25, 1, 5, 5), Vector3(0, 1, 0));
    // 2 columns × 4 rows.
    EXPECT_EQ(ThingPositionHelper::OneDirectionPill(7, 1, 2, 4), Vector3(1, 0, 3));
    // Index 7 is row 3, column 1: x is 1 - 3 = -2 and z is +1.
    EXPECT_EQ(ThingPositionHelper::InDirectionPill(7, 1, 2, 4), Vector3(-2, 0, 1));
    // A pile authored without rows or columns stacks straight up instead of failing.
    EXPECT_EQ(ThingPositionHelper::OneDirectionPill(2, 1, 0, 0), Vector3(0, 2, 0));
}

}  // namespace
