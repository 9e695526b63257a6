#pragma once
#include <memory>
#include <string>
#include <vector>

namespace CLI {
class App;
}
struct AppOptions;
class LastFrameShot;

namespace platform {
class Engine;
class Window;
}  // namespace platform

// Frame sizes the command line accepts, in pixels.
constexpr int kMinFrameSize = 16;
constexpr int kMaxFrameSize = 8192;

// What the command line asks of the window, screenshots and scripted input.
struct RenderOptions {
    std::string screenshot;                        // the last frame as PNG
    std::vector<std::string> screenshotEveryArgs;  // N DIR
    int screenshotEvery = 0;
    std::string screenshotDir;
    std::string inputScript;
    int width = 720;
    int height = 1280;
};

void AddRenderOptions(CLI::App& cli, RenderOptions& out);
// Checks and converts what AddRenderOptions read; false (with an error logged) on a bad value.
bool FinishRenderOptions(RenderOptions& out);

// The window (or offscreen context), input and screenshots of one run. Decides whether the run is headless: a
// window when there is a display and no --headless; a hidden offscreen context when a screenshot is asked. Headless,
// only the frames that are written are drawn, each with the frame before it.
class RenderRun {
public:
    RenderRun(const RenderOptions& options, bool headlessAsked);
    ~RenderRun();
    bool headless() const { return headless_; }
    // Adds the systems to the engine; call before the loop runs. frames: the run's length (<= 0: open-ended).
    void Attach(platform::Engine& engine, long frames);
    // Writes the final screenshot; call after the loop. A headless run that ended before its last drawn frame
    // draws one more frame of no time for it. False when a screenshot asked for was not written.
    bool Finish(platform::Engine& engine);

private:
    RenderOptions options_;
    std::unique_ptr<platform::Window> window_;
    bool headless_ = true;
    bool drawOnlyWritten_ = false;
    LastFrameShot* lastFrameShot_ = nullptr;
};
