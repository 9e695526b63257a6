#pragma once

namespace platform {

struct RenderFrame;
struct UiDrawList;
class UiSystem;

// The screen interface drawn over the world: the UI's draw list as screen-space triangles (pixels, y up, z 0),
// sprites through their textures or generated shapes, raw images through their textures (render textures
// included) and text runs through the fonts' glyph atlases. Consecutive items of one texture and material share
// a draw.
class UiPass {
public:
    static void Build(const UiDrawList& list, RenderFrame& out);
    // Has the UI measure text with the real fonts and read the screen's size.
    static void Install(UiSystem& ui);
};

}  // namespace platform
