#pragma once
#include "platform/core/Engine.h"
#include "platform/render/RenderFrame.h"

#include <string>
#include <vector>

namespace platform {

class Camera;
class GraphicsDevice;

// Draws every enabled camera each frame in ascending depth: culls renderers against the camera's layers and
// view, raises the visibility callbacks, and hands the batches to the graphics device when there is one; then
// draws the screen interface over them.
// Writes requested screenshots once the frame is finished.
class RenderSystem : public EngineSystem {
public:
    static RenderSystem& Get();

    void OnRender() override;
    void OnEndOfFrame() override;
    SystemOrder Order() const override { return SystemOrder::Render; }

    // Writes the frame being drawn as PNG once it is finished; false right away without a graphics device.
    bool RequestScreenshot(std::string path);
    // Every n-th frame into the folder as frame-000123.png (n <= 0 stops).
    void ScreenshotEvery(int n, std::string folder);
    // How many of the every-n-th frames could not be written.
    int ScreenshotEveryFailures() const { return everyFailures_; }
    // How many of the screenshots asked by RequestScreenshot could not be written.
    int ScreenshotFailures() const { return shotFailures_; }
    // Hands the graphics device only the frames a screenshot was asked of before they are drawn (off: every
    // frame); culling and the visibility callbacks run on every frame either way.
    void SetDrawOnlyScreenshots(bool only) { drawOnlyScreenshots_ = only; }
    // Draws the next frame even when only screenshots are drawn (what a later shot needs drawn before it).
    void DrawNextFrame() { drawNext_ = true; }
    // Whether the last frame was handed to the graphics device.
    bool renderedLastFrame() const { return rendered_; }

    int drawCallsLastFrame() const { return drawCalls_; }
    int visibleRenderersLastFrame() const { return visibleRenderers_; }

private:
    // Culls for the camera and, with a device, draws it.
    void RenderCamera(Camera& camera, GraphicsDevice* device);
    void FillEnvironment(const Camera& camera);
    void RenderUi(GraphicsDevice& device);
    bool ScreenshotDue() const;
    RenderFrame frame_;
    // Renderers out of the camera's view that may cast a shadow into it, with their world boxes.
    std::vector<std::pair<Renderer*, Bounds>> outOfView_;
    RenderFrame overlay_;
    std::vector<std::string> pendingShots_;
    int everyN_ = 0;
    std::string everyFolder_;
    int everyFailures_ = 0;
    int shotFailures_ = 0;
    int drawCalls_ = 0;
    int visibleRenderers_ = 0;
    bool rendered_ = false;
    bool drawOnlyScreenshots_ = false;
    bool drawNext_ = false;
};

// Screenshots as game code asks for them.
class ScreenCapture {
public:
    static bool CaptureScreenshot(const std::string& path) { return RenderSystem::Get().RequestScreenshot(path); }
    // Writes RGBA8 rows (top row first) as PNG; false, with an error logged, when it can't.
    static bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
};

}  // namespace platform
