#pragma once
#include "platform/core/Math.h"

namespace platform {

class GLBatcher;
class GLMeshCache;
class GLPrograms;
struct RenderFrame;

// Draws a frame's outlines: every mask into the stencil first, then every fill outside the masks. Needs a current
// GL context.
class GLOutlinePass {
public:
    GLOutlinePass(GLPrograms& programs, GLMeshCache& meshes, GLBatcher& batcher);

    // Returns the draw calls made.
    int Draw(const RenderFrame& frame, const Matrix4& viewProj, int width, int height, bool stencilCleared);

private:
    GLPrograms& programs_;
    GLMeshCache& meshes_;
    GLBatcher& batcher_;
};

}  // namespace platform
