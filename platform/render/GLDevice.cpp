/*
 * Runs a frame from clearing to presenting. BeginFrame sizes and clears main_, RenderCamera draws
 * each camera into it or into the camera's own texture, RenderOverlay adds the interface, and
 * EndFrame shows the result and makes it readable through ReadFrame. The passes share the
 * programs, caches and batcher owned here, and their draw calls add up in drawCalls_ until
 * EndFrame publishes the total.
 */
#include "platform/render/GLDevice.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstring>

namespace platform {

// Members are built in the order they are declared, so batcher_ must stay ahead of meshes_, which
// takes its buffer name, and the passes must come after what they are given. A null window means
// nothing is presented.
GLDevice::GLDevice(SDL_Window* presentTo)
    : window_(presentTo),
      meshes_(batcher_.InstanceBuffer()),
      shadowPass_(programs_, meshes_, batcher_),
      meshPass_(programs_, meshes_, textures_, batcher_),
      skyPass_(programs_),
      outlinePass_(programs_, meshes_, batcher_),
      dynamicPass_(programs_, textures_) {}

GLDevice::~GLDevice() {
    main_.Release();
}

void GLDevice::Forget(const Mesh* mesh) {
    meshes_.Forget(mesh);
}

void GLDevice::Forget(const Texture* texture) {
    textures_.Forget(texture);
}

void GLDevice::BeginFrame(int width, int height) {
    // RenderCamera hands the shadow map to the mesh pass even when shadows are off, so it has to
    // exist before any camera draws.
    shadowPass_.EnsureMap();
    main_.Ensure(width, height, false);
    glBindFramebuffer(GL_FRAMEBUFFER, main_.fbo);
    glViewport(0, 0, width, height);
    // glClear obeys the scissor box and the write masks, so what an earlier pass left set would
    // keep parts of the old frame.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1);
    glClearStencil(0);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    drawCalls_ = 0;
    // ReadFrame refuses until EndFrame sets this again, so a half-drawn frame is never read.
    frameReady_ = false;
}

void GLDevice::RenderOverlay(const RenderFrame& overlay) {
    if (overlay.dynamic.empty() || !main_.fbo) return;
    // The last camera may have left its own render texture bound.
    glBindFramebuffer(GL_FRAMEBUFFER, main_.fbo);
    drawCalls_ += dynamicPass_.DrawOverlay(overlay, main_.width, main_.height);
}

void GLDevice::RenderCamera(const Camera& camera, const RenderFrame& frame) {
    Matrix4 lightViewProj(1.0f);
    bool shadows = frame.shadows && frame.BatchCount() > 0;
    // Comes before the camera's target and viewport are set, because the shadow pass renders into
    // its own map. Without shadows the light matrix stays the identity.
    if (shadows) {
        drawCalls_ += shadowPass_.Render(camera, frame);
        lightViewProj = shadowPass_.LightViewProj();
    }

    int x = 0, y = 0, w = main_.width, h = main_.height;
    if (camera.targetTexture) {
        GLTarget& t = textures_.TargetFor(*camera.targetTexture);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        w = t.width;
        h = t.height;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, main_.fbo);
        // The rect's corner is a fraction of the frame: x = 0.5 in a 1280 pixel wide frame starts
        // at 640. A camera with a target texture fills all of it instead.
        x = static_cast<int>(camera.rect.x * main_.width);
        y = static_cast<int>(camera.rect.y * main_.height);
        w = camera.pixelWidth();
        h = camera.pixelHeight();
    }
    glViewport(x, y, w, h);
    // The viewport doesn't limit glClear; the scissor box does, and so keeps one camera from
    // wiping another's part of the frame.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    const Color& bg = camera.backgroundColor;
    // Skybox also clears to the background colour, which shows when the frame has no sky. Depth
    // keeps the colours, so this camera draws over the earlier ones.
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            glClearColor(bg.r, bg.g, bg.b, bg.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    Matrix4 view = camera.worldToCameraMatrix();
    Matrix4 viewProj = camera.projectionMatrix() * view;
    // An orthographic camera looks along one direction: faces turn to the camera's back.
    Vector3 camPos = camera.transform()->position(), camBack = -camera.transform()->forward();
    // The fourth component tells the two apart: 0 marks a direction, 1 a position.
    Vector4 eye = camera.orthographic ? Vector4(camBack, 0) : Vector4(camPos, 1);
    const GLTarget& shadowMap = shadowPass_.Map();
    drawCalls_ += meshPass_.Draw(frame, viewProj, view, lightViewProj, eye, shadowMap, shadows, false);
    // The sky after the opaque world: the depth test leaves only the pixels nothing covers.
    if (camera.clearFlags == CameraClearFlags::Skybox && frame.skybox) drawCalls_ += skyPass_.Draw(camera, frame);
    // Transparent meshes wait for the sky, since they blend with what is already behind them.
    drawCalls_ += meshPass_.Draw(frame, viewProj, view, lightViewProj, eye, shadowMap, shadows, true);
    // The last argument is true exactly when the switch above cleared the stencil buffer.
    drawCalls_ += outlinePass_.Draw(frame, viewProj, w, h, camera.clearFlags != CameraClearFlags::Nothing);
    drawCalls_ += dynamicPass_.DrawWorld(frame, viewProj, view);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void GLDevice::EndFrame() {
    // The frame is opaque: what the world's blended passes left in its alpha would show through the interface.
    if (main_.fbo) {
        glBindFramebuffer(GL_FRAMEBUFFER, main_.fbo);
        glDisable(GL_SCISSOR_TEST);
        // Only alpha is writable during this clear, so the colours survive. The full mask must
        // come back, or later drawing would change nothing but alpha.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    if (window_) {
        int ww = 0, wh = 0;
        SDL_GL_GetDrawableSize(window_, &ww, &wh);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, main_.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // The window's drawable size can differ from the frame's, so the copy scales with linear
        // filtering.
        glBlitFramebuffer(0, 0, main_.width, main_.height, 0, 0, ww, wh, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        SDL_GL_SwapWindow(window_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, main_.fbo);
    drawCallsLast_ = drawCalls_;
    frameReady_ = true;
}

namespace {
void FlipRows(std::vector<uint8_t>& rgba, int width, int height) {
    size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> tmp(row);
    // OpenGL returns the bottom row first. Going halfway swaps each pair once: with 5 rows, 0 with
    // 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = rgba.data() + y * row;
        uint8_t* b = rgba.data() + (height - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}
}  // namespace

bool GLDevice::ReadFrame(int& width, int& height, std::vector<uint8_t>& rgba) {
    if (!frameReady_ || !main_.fbo) return false;
    width = main_.width;
    height = main_.height;
    rgba.resize(static_cast<size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, main_.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    FlipRows(rgba, width, height);
    return true;
}

// Returns false for a texture that has no target yet, without creating one. Unlike ReadFrame, it
// leaves the rows in OpenGL's order, bottom first.
bool GLDevice::ReadRenderTexture(RenderTexture& texture, std::vector<uint8_t>& rgba) {
    const GLTarget* target = textures_.FindTarget(&texture);
    if (!target) return false;
    const GLTarget& t = *target;
    rgba.resize(static_cast<size_t>(t.width) * t.height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, main_.fbo);
    return true;
}

}  // namespace platform
