#pragma once

namespace platform {

class Camera;
class GLPrograms;
struct RenderFrame;

// Draws the frame's sky gradient behind what is already drawn: one triangle over the view at the far plane.
// Needs a current GL context.
class GLSkyPass {
public:
    explicit GLSkyPass(GLPrograms& programs);
    ~GLSkyPass();
    GLSkyPass(const GLSkyPass&) = delete;
    GLSkyPass& operator=(const GLSkyPass&) = delete;

    // Returns the draw calls made.
    int Draw(const Camera& camera, const RenderFrame& frame);

private:
    GLPrograms& programs_;
    unsigned emptyVao_ = 0;
};

}  // namespace platform
