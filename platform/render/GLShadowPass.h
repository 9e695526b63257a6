#pragma once
#include "platform/core/Math.h"
#include "platform/render/GLTarget.h"

namespace platform {

class Camera;
class GLBatcher;
class GLMeshCache;
class GLPrograms;
struct RenderFrame;

// Draws the shadow casters around a camera's view into the sun's orthographic depth map. Needs a current GL context.
class GLShadowPass {
public:
    GLShadowPass(GLPrograms& programs, GLMeshCache& meshes, GLBatcher& batcher);
    ~GLShadowPass();
    GLShadowPass(const GLShadowPass&) = delete;
    GLShadowPass& operator=(const GLShadowPass&) = delete;

    // Makes a map exist: the shadow sampler needs a depth texture bound even when nothing samples it.
    void EnsureMap();
    // Draws the map; returns the draw calls made.
    int Render(const Camera& camera, const RenderFrame& frame);
    const GLTarget& Map() const { return map_; }
    // The sun's view and projection of the last map drawn.
    const Matrix4& LightViewProj() const { return lightViewProj_; }

private:
    GLPrograms& programs_;
    GLMeshCache& meshes_;
    GLBatcher& batcher_;
    GLTarget map_;
    Matrix4 lightViewProj_{1.0f};
};

}  // namespace platform
