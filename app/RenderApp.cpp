/*
 * Decides how a run draws and writes the images asked for. FinishRenderOptions checks the parsed
 * values, the RenderRun constructor opens a visible window, an offscreen one or none, Attach adds
 * the systems to the engine, and Finish reports whether the images were written. Finish uses what
 * Attach set up, so the two belong to the same engine, and Finish has to come before that engine
 * is destroyed.
 */
#include "app/RenderApp.h"

#include "app/App.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/UiPass.h"
#include "platform/render/Window.h"
#include "platform/ui/UiPointerInput.h"
#include "platform/ui/UiSystem.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

void AddRenderOptions(CLI::App& cli, RenderOptions& out) {
    cli.add_option("--screenshot", out.screenshot, "Write the last frame to FILE.png");
    // Both values arrive as text in one list; FinishRenderOptions splits them into a number and a
    // folder.
    cli.add_option("--screenshot-every", out.screenshotEveryArgs, "Write every N-th frame into DIR (N DIR)")
        ->expected(2);
    cli.add_option("--input-script", out.inputScript, "Play timed pointer and key events from FILE");
    cli.add_option("--width", out.width, "Frame width in pixels")->capture_default_str();
    cli.add_option("--height", out.height, "Frame height in pixels")->capture_default_str();
}

// Has to run after parsing and before a RenderRun is made, because the constructor reads the
// screenshotEvery worked out here.
bool FinishRenderOptions(RenderOptions& out) {
    // The size is checked for headless runs too, since offscreen frames use it.
    for (auto [flag, size] : {std::pair{"--width", out.width}, std::pair{"--height", out.height}}) {
        if (size < kMinFrameSize || size > kMaxFrameSize) {
            platform::Log::Error("{} {} is outside {} to {} pixels", flag, size, kMinFrameSize, kMaxFrameSize);
            return false;
        }
    }
    if (out.screenshotEveryArgs.empty()) return true;
    try {
        // "10 shots" gives every 10th frame in the folder shots. Text that is no number, or is too
        // large for an int, throws and becomes 0, which the test below refuses.
        out.screenshotEvery = std::stoi(out.screenshotEveryArgs[0]);
    } catch (...) {
        out.screenshotEvery = 0;
    }
    if (out.screenshotEvery <= 0 || out.screenshotEveryArgs.size() < 2) {
        platform::Log::Error("--screenshot-every needs a frame count above 0 and a folder");
        return false;
    }
    out.screenshotDir = out.screenshotEveryArgs[1];
    return true;
}

namespace {

// The offscreen driver counts as no display even when DISPLAY is set. Otherwise one non-empty
// variable, for X11 or Wayland, is enough.
bool HasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::string(driver) == "offscreen") return false;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

}  // namespace

// The visible window is tried first. If it isn't wanted or doesn't open, an offscreen one is
// opened, but only when images were asked for. A plain headless run ends up with no window at all.
RenderRun::RenderRun(const RenderOptions& options, bool headlessAsked) : options_(options) {
    bool wantsFrames = !options.screenshot.empty() || options.screenshotEvery > 0;
    if (!headlessAsked && HasDisplay()) {
        window_ = platform::Window::Open("Blockyard", options.width, options.height, true);
        // Only a visible window clears the flag; the offscreen one below leaves the run headless.
        if (window_) headless_ = false;
    }
    if (!window_ && wantsFrames) {
        // Headless frames for screenshots: SDL's offscreen driver gives a software GL context.
        if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window_ = platform::Window::Open("Blockyard", options.width, options.height, false);
        if (!window_) platform::Log::Error("No offscreen GL context: screenshots will not be written");
    }
    if (!window_ && !wantsFrames && !headlessAsked) platform::Log::Info("No display: running headless");
}

// Asks for the run's last frame as the screenshot, and has the frame before it drawn too.
class LastFrameShot : public platform::EngineSystem {
public:
    LastFrameShot(long last, std::string path) : last_(last), path_(std::move(path)) {}
    void OnInput() override {
        // Counts from 1. With --frames 10 it asks for frame 9 to be drawn by way of DrawNextFrame
        // and requests the shot on frame 10. With --frames 1 there is no earlier frame, and only
        // the request is made.
        ++frame_;
        if (frame_ == last_ - 1) platform::RenderSystem::Get().DrawNextFrame();
        if (frame_ == last_ && platform::RenderSystem::Get().RequestScreenshot(path_)) written_ = true;
    }
    // The shot was taken on the frame the run ended with.
    bool WrittenAtEnd() const { return written_ && frame_ == last_; }

private:
    long last_;
    long frame_ = 0;
    std::string path_;
    // Says that the request was accepted; Finish checks separately whether the writing failed.
    bool written_ = false;
};

RenderRun::~RenderRun() = default;

void RenderRun::Attach(platform::Engine& engine, long frames) {
    engine.GetOrAddSystem<platform::InputSystem>();
    engine.GetOrAddSystem<platform::RenderSystem>();
    engine.GetOrAddSystem<platform::UiPointerInput>();
    platform::UiPass::Install(engine.GetOrAddSystem<platform::UiSystem>());
    if (!options_.inputScript.empty()) {
        auto script = std::make_unique<platform::InputScript>();
        // A script that fails to load is dropped and the run goes on without it.
        if (script->Load(options_.inputScript)) engine.AddSystem(std::move(script));
    }
    if (options_.screenshotEvery > 0) {
        platform::RenderSystem::Get().ScreenshotEvery(options_.screenshotEvery, options_.screenshotDir);
    }
    // Software GL draws slowly: headless, only the frames written are drawn.
    drawOnlyWritten_ = headless_ && window_;
    platform::RenderSystem::Get().SetDrawOnlyScreenshots(drawOnlyWritten_);
    // The last frame is known beforehand only with a frame limit. Without one, Finish takes the
    // shot after the run.
    if (drawOnlyWritten_ && !options_.screenshot.empty() && frames > 0) {
        auto shot = std::make_unique<LastFrameShot>(frames, options_.screenshot);
        // The engine owns the system after the move; this plain pointer is kept for Finish and is
        // good only while the engine lives.
        lastFrameShot_ = shot.get();
        engine.AddSystem(std::move(shot));
    }
    // The engine takes the window over and window_ is null from here on, so drawOnlyWritten_ has
    // to be worked out above this line.
    if (window_) engine.AddSystem(std::unique_ptr<platform::EngineSystem>(window_.release()));
}

bool RenderRun::Finish(platform::Engine& engine) {
    platform::RenderSystem& render = platform::RenderSystem::Get();
    // A failed series of images doesn't stop the last screenshot from being written, but it still
    // makes the result false.
    bool ok = true;
    if (options_.screenshotEvery > 0 && render.ScreenshotEveryFailures() > 0) {
        platform::Log::Error("{} of the frames asked by --screenshot-every could not be written",
                             render.ScreenshotEveryFailures());
        ok = false;
    }
    if (options_.screenshot.empty()) return ok;
    if (drawOnlyWritten_) {
        // If a run with --frames 100 ends at frame 40, the planned shot never happened, and the
        // same holds for a run without a limit. One extra step then draws the frame to be written.
        if (!lastFrameShot_ || !lastFrameShot_->WrittenAtEnd()) {
            if (!render.RequestScreenshot(options_.screenshot)) return false;
            engine.Step(0);
        }
        // A write failure and a frame that was not drawn both mean there is no valid image,
        // whichever way the shot was requested.
        if (render.ScreenshotFailures() > 0 || !render.renderedLastFrame()) return false;
        platform::Log::Info("Screenshot written to {}", options_.screenshot);
        return ok;
    }
    // With a visible window, or with no window at all, the image is read back from the current
    // device after the run. Without a device or a frame there is nothing to read, and the run
    // reports failure.
    auto* device = platform::GraphicsDevice::Current();
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    if (!device || !device->ReadFrame(w, h, rgba)) {
        platform::Log::Error("Can't write the screenshot \"{}\": no frame was rendered", options_.screenshot);
        return false;
    }
    if (!platform::ScreenCapture::WritePng(options_.screenshot, w, h, rgba)) return false;
    platform::Log::Info("Screenshot written to {}", options_.screenshot);
    return ok;
}
