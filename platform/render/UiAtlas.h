#pragma once
#include "platform/core/Math.h"

#include <cstdint>
#include <string>

namespace platform {

class Texture2D;

// One texture for what the screen interface draws most: the generated shapes ("square", "circle", "rounded",
// white, tinted when drawn) in fixed cells and every font's glyphs packed in shelves after them, so panels of
// shapes and text take few draws. When full it starts over: the glyphs go (fonts bake them again, seeing a new
// generation), the shapes stay where they are.
class UiAtlas {
public:
    static UiAtlas& Get();
    Texture2D* texture() const;
    uint64_t generation() const { return generation_; }
    // The cell of a shape (u0, v0, u1, v1), half a texel inside it; the square's for an unknown name.
    Vector4 ShapeUv(const std::string& shape) const;
    // Room for a w × h picture: its bottom-left texel; false when it could never fit.
    bool Reserve(int w, int h, int& x, int& y);
    // Coverage (alpha) of a reserved area, rows top-down as fonts render them.
    void WriteCoverage(int x, int y, int w, int h, const unsigned char* coverage);

    static constexpr int kSize = 1024;
    static constexpr int kShapeCell = 128;

private:
    UiAtlas();
    void StartOver();
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    uint64_t generation_ = 0;
};

}  // namespace platform
