#pragma once
#include "platform/core/Math.h"

namespace platform {

class GLBatcher;
class GLMeshCache;
class GLPrograms;
class GLTextureCache;
struct GLTarget;
struct RenderFrame;

// Draws a frame's mesh batches for one camera, lit by the sun and shadowed by its map: the opaque ones or the
// transparent ones, blended. Needs a current GL context.
class GLMeshPass {
public:
    GLMeshPass(GLPrograms& programs, GLMeshCache& meshes, GLTextureCache& textures, GLBatcher& batcher);

    // Returns the draw calls made. The eye is a point (w = 1) or the direction faces turn to (w = 0).
    int Draw(const RenderFrame& frame, const Matrix4& viewProj, const Matrix4& view, const Matrix4& lightViewProj,
             const Vector4& eye, const GLTarget& shadowMap, bool shadows, bool transparentPass);

private:
    GLPrograms& programs_;
    GLMeshCache& meshes_;
    GLTextureCache& textures_;
    GLBatcher& batcher_;
};

}  // namespace platform
