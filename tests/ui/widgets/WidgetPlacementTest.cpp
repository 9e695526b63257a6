#include "ui/widgets/UiObjectInfosPanel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::UiRect;
using platform::Vector2;

bool Overlap(const UiRect& a, const UiRect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

struct MoveCase {
    const char* name;
    UiRect box;
    std::vector<UiRect> taken;
    Vector2 current;
    Vector2 expected;
    UiRect area{-500, -500, 1000, 1000};
};

class WidgetPlacementTest : public testing::TestWithParam<MoveCase> {};

// A widget in the way of the player or of another object's widgets takes the shortest way out, to a side as well as
// up, keeps the side it is on when two ways are as short, and stays on the layer while a way on it is left.
TEST_P(WidgetPlacementTest, TheLeastMoveClearOfWhatIsTaken) {
    const MoveCase& c = GetParam();
    const Vector2 move = UiObjectInfosPanel::ClearMove(c.box, c.taken, c.current, c.area);
    EXPECT_NEAR(move.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(move.y, c.expected.y, 1e-3f);
    UiRect moved = c.box;
    moved.x += move.x;
    moved.y += move.y;
    for (const UiRect& other : c.taken)
        EXPECT_FALSE(Overlap(moved, other));
}

// The player stands at x 0 to 40, y 0 to 100; gaps are 8.
INSTANTIATE_TEST_SUITE_P(
    Widgets, WidgetPlacementTest,
    testing::Values(
        MoveCase{"clear", {50, 0, 30, 20}, {{0, 0, 40, 100}}, {0, 0}, {0, 0}},
        MoveCase{"overRightEdgeGoesRight", {30, 40, 60, 20}, {{0, 0, 40, 100}}, {0, 0}, {18, 0}},
        MoveCase{"overHisMiddleGoesUp", {-20, 70, 80, 20}, {{0, 0, 40, 100}}, {0, 0}, {0, 38}},
        MoveCase{"pastTheWidgetAboveHim", {-10, 70, 80, 20}, {{0, 0, 40, 100}, {-30, 108, 100, 40}}, {0, 0}, {58, 0}},
        MoveCase{"keepsItsSide", {0, 40, 40, 20}, {{0, 0, 40, 100}}, {-40, 0}, {-48, 0}},
        MoveCase{"keepsTheOtherSide", {0, 40, 40, 20}, {{0, 0, 40, 100}}, {40, 0}, {48, 0}},
        MoveCase{"staysOnTheLayer", {30, 40, 60, 20}, {{0, 0, 40, 100}}, {0, 0}, {0, 68}, {-200, -200, 300, 400}}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

}  // namespace
