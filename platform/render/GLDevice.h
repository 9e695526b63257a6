#pragma once
#include "platform/render/GLBatcher.h"
#include "platform/render/GLDynamicPass.h"
#include "platform/render/GLMeshCache.h"
#include "platform/render/GLMeshPass.h"
#include "platform/render/GLOutlinePass.h"
#include "platform/render/GLPrograms.h"
#include "platform/render/GLShadowPass.h"
#include "platform/render/GLSkyPass.h"
#include "platform/render/GLTarget.h"
#include "platform/render/GLTextureCache.h"
#include "platform/render/GraphicsDevice.h"

#include <cstdint>
#include <vector>

struct SDL_Window;

namespace platform {

// OpenGL 3.3 core backend. Draws every camera into one offscreen frame buffer of the screen's size, which is
// copied to the window (when there is one) and read back for screenshots. Each camera runs the passes in turn:
// shadows, opaque meshes, sky, transparent meshes, outlines, dynamic geometry; the overlay goes over the frame.
// Needs a current GL context.
class GLDevice : public GraphicsDevice {
public:
    explicit GLDevice(SDL_Window* presentTo);
    ~GLDevice() override;

    void BeginFrame(int width, int height) override;
    void RenderCamera(const Camera& camera, const RenderFrame& frame) override;
    void RenderOverlay(const RenderFrame& overlay) override;
    void EndFrame() override;
    bool ReadFrame(int& width, int& height, std::vector<uint8_t>& rgba) override;
    bool ReadRenderTexture(RenderTexture& texture, std::vector<uint8_t>& rgba) override;
    void Forget(const Mesh* mesh) override;
    void Forget(const Texture* texture) override;
    int DrawCallsLastFrame() const override { return drawCallsLast_; }

private:
    SDL_Window* window_;
    GLPrograms programs_;
    GLBatcher batcher_;
    GLMeshCache meshes_;
    GLTextureCache textures_;
    GLShadowPass shadowPass_;
    GLMeshPass meshPass_;
    GLSkyPass skyPass_;
    GLOutlinePass outlinePass_;
    GLDynamicPass dynamicPass_;
    GLTarget main_;
    int drawCalls_ = 0;
    int drawCallsLast_ = 0;
    bool frameReady_ = false;
};

}  // namespace platform
