#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Graphic.h"

namespace platform {

// Places the active children of its element in a row, a column or a grid, in sibling order. Children keep
// their own sizes (grid cells take cellSize).
class LayoutGroup : public Component {
public:
    enum class Direction { Horizontal = 0, Vertical = 1, Grid = 2 };
    Direction direction = Direction::Horizontal;
    float spacing = 0;
    Vector4 padding{0, 0, 0, 0};  // left, right, top, bottom
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    Vector2 cellSize{100, 100};
    int constraintCount = 0;  // grid: columns (0: as many as fit)
    // Horizontal or vertical: the rectangle takes, along the direction, the length its children and padding need.
    bool fitToContent = false;

    template <class V>
    void Fields(V& v) {
        v("direction", direction);
        v("spacing", spacing);
        v("padding", padding);
        v("childAlignment", childAlignment);
        v("cellSize", cellSize);
        v("constraintCount", constraintCount);
        v("fitToContent", fitToContent);
    }
    void Arrange();
    // Horizontal or vertical: the length along the direction that the active children, spacing and padding need.
    float ContentLength() const;
};

}  // namespace platform
