#pragma once
#include "platform/core/Math.h"

#include <cstddef>

namespace platform {

class GLPrograms;
class GLTextureCache;
struct RenderFrame;

// Draws a frame's dynamic geometry (sprites, particles, lines, text, the interface), sent anew each frame: into the
// world, opaque first and then blended far to near, or over the finished frame as its overlay. Needs a current GL
// context.
class GLDynamicPass {
public:
    GLDynamicPass(GLPrograms& programs, GLTextureCache& textures);
    ~GLDynamicPass();
    GLDynamicPass(const GLDynamicPass&) = delete;
    GLDynamicPass& operator=(const GLDynamicPass&) = delete;

    // Each returns the draw calls made.
    int DrawWorld(const RenderFrame& frame, const Matrix4& viewProj, const Matrix4& view);
    // Over a frame buffer of this size, already bound.
    int DrawOverlay(const RenderFrame& overlay, int width, int height);

private:
    void Upload(const RenderFrame& frame);
    void UseProgram(const RenderFrame& frame, const Matrix4& viewProj, const Matrix4& view, bool fog);

    GLPrograms& programs_;
    GLTextureCache& textures_;
    unsigned vao_ = 0, vbo_ = 0;
    size_t capacity_ = 0;
};

}  // namespace platform
