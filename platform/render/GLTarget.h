#pragma once

namespace platform {

// A frame buffer to draw into: a colour texture and a depth-stencil texture (or, at 16 depth bits, a depth texture
// without stencil), or a depth texture alone for a shadow map. Plain names; whoever keeps one releases it, with a
// current GL context.
struct GLTarget {
    unsigned fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
    int depthBits = 24;

    // (Re)creates the buffer unless it already has this size and depth.
    void Ensure(int w, int h, bool depthOnly, int bits = 24);
    void Release();
};

}  // namespace platform
