#pragma once
#include "platform/core/Math.h"
#include "platform/core/Resources.h"

#include <string>

namespace platform {

// A picture for screen elements: a rectangle of a texture (an image under resources/), or a generated shape
// ("square", "circle", "rounded") when no texture is named.
class Sprite : public DataAsset {
public:
    std::string texture;
    std::string shape = "square";
    Vector4 rect{0, 0, 64, 64};  // x, y, width, height in the texture's pixels
    Vector2 pivot{0.5f, 0.5f};
    template <class V>
    void Fields(V& v) {
        v("texture", texture);
        v("shape", shape);
        v("rect", rect);
        v("pivot", pivot);
    }
    float width() const { return rect.z; }
    float height() const { return rect.w; }
};

}  // namespace platform
