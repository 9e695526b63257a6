/*
 * Measures and positions the active children of an element, working in its local space with y up.
 * Arrange first resizes the element if it fits its content, then reads the rectangle back, finds
 * the starting edge from the alignment and steps through the children. Both methods gather
 * children through ActiveChildren, so the measured length matches what gets placed. Placing a
 * child overwrites its anchors.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform {

BLOCKYARD_REGISTER(LayoutGroup);

namespace {

// Inactive children and those without a RectTransform take no slot and leave no gap.
std::vector<RectTransform*> ActiveChildren(Transform* t) {
    std::vector<RectTransform*> kids;
    for (Transform* c : t->children())
        if (c->gameObject()->activeSelf())
            if (auto* rt = c->gameObject()->GetComponent<RectTransform>()) kids.push_back(rt);
    return kids;
}

}  // namespace

float LayoutGroup::ContentLength() const {
    const bool horizontal = direction == Direction::Horizontal;
    const std::vector<RectTransform*> kids = ActiveChildren(transform());
    float length = horizontal ? padding.x + padding.y : padding.z + padding.w;
    for (auto* k : kids)
        length += horizontal ? k->sizeDelta.x : k->sizeDelta.y;
    // The check matters because size() - 1 would wrap around for an empty list. Three children 50
    // wide with spacing 10 and padding 5 on both sides need 150 + 20 + 10 = 180.
    if (!kids.empty()) length += spacing * static_cast<float>(kids.size() - 1);
    return length;
}

void LayoutGroup::Arrange() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> kids = ActiveChildren(transform());
    // Must run before area is read, since the edges below come from the resized rectangle. With no
    // children the element shrinks to its padding.
    if (fitToContent && direction != Direction::Grid) {
        const Vector2 size = self->rect().size();
        const float length = ContentLength();
        self->SetSize(direction == Direction::Horizontal ? Vector2(length, size.y) : Vector2(size.x, length));
    }
    if (kids.empty()) return;
    UiRect area = self->rect();
    float left = area.xMin() + padding.x, right = area.xMax() - padding.y;
    float top = area.yMax() - padding.z, bottom = area.yMin() + padding.w;
    int col = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;

    auto place = [](RectTransform* rt, float x, float y, const Vector2& size) {
        // x, y: the child's upper-left corner in the parent's local space.
        rt->anchorMin = rt->anchorMax = Vector2(0.5f);
        // With both anchors on one point the parent's size adds nothing, so sizeDelta is the
        // child's full size.
        rt->sizeDelta = size;
        auto* parent = rt->ParentRect();
        // A 100 by 40 child with a centred pivot and its corner at (0, 0) has its pivot at (50,
        // -20).
        Vector2 pivotPoint(x + rt->pivot.x * size.x, y - (1 - rt->pivot.y) * size.y);
        // anchors at the parent's centre: anchored position = pivot point - parent centre
        Vector2 centre = parent ? parent->rect().center() : Vector2(0);
        rt->SetAnchoredPosition(pivotPoint - centre);
    };

    if (direction == Direction::Grid) {
        int columns = constraintCount > 0
                          ? constraintCount
                          : std::max(1, static_cast<int>((right - left + spacing) / (cellSize.x + spacing)));
        // Rounds up, so 7 children in 3 columns take 3 rows.
        int rows = static_cast<int>((kids.size() + columns - 1) / columns);
        // A single short row is aligned by the cells it really has, not by the full column count.
        int usedColumns = std::min<int>(columns, static_cast<int>(kids.size()));
        float w = usedColumns * cellSize.x + (usedColumns - 1) * spacing;
        float h = rows * cellSize.y + (rows - 1) * spacing;
        float x0 = col == 0 ? left : col == 1 ? (left + right - w) * 0.5f : right - w;
        float y0 = row == 0 ? top : row == 1 ? (top + bottom + h) * 0.5f : bottom + h;
        for (size_t i = 0; i < kids.size(); ++i) {
            int cx = static_cast<int>(i) % columns, cy = static_cast<int>(i) / columns;
            place(kids[i], x0 + cx * (cellSize.x + spacing), y0 - cy * (cellSize.y + spacing), cellSize);
        }
        return;
    }
    bool horizontal = direction == Direction::Horizontal;
    float total = 0;
    for (auto* k : kids)
        total += horizontal ? k->sizeDelta.x : k->sizeDelta.y;
    total += spacing * static_cast<float>(kids.size() - 1);
    // The cursor is the leading edge of the next child and moves right, or down for a column.
    // Centred between top 100 and bottom 0, a total of 60 starts at 80 and ends at 20.
    float cursor = horizontal ? (col == 0   ? left
                                 : col == 1 ? (left + right - total) * 0.5f
                                            : right - total)
                              : (row == 0   ? top
                                 : row == 1 ? (top + bottom + total) * 0.5f
                                            : bottom + total);
    for (auto* k : kids) {
        Vector2 size = k->sizeDelta;
        if (horizontal) {
            // Across the direction each child is aligned by its own size.
            float y = row == 0 ? top : row == 1 ? (top + bottom + size.y) * 0.5f : bottom + size.y;
            place(k, cursor, y, size);
            cursor += size.x + spacing;
        } else {
            float x = col == 0 ? left : col == 1 ? (left + right - size.x) * 0.5f : right - size.x;
            place(k, x, cursor, size);
            cursor -= size.y + spacing;
        }
    }
}

}  // namespace platform
