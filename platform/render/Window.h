#pragma once
#include "platform/core/Engine.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace platform {

class GLDevice;
class GraphicsDevice;

// The SDL window with its OpenGL 3.3 core context and graphics device. A hidden window on SDL's offscreen driver
// renders headless frames for screenshots. While it lives it is the current graphics device; it feeds window
// events (keys, pointer, touches, focus, minimise as pause, close as quit) to Input.
class Window : public EngineSystem {
public:
    // nullptr, with an error logged, when no window or context can be made.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height, bool visible);
    ~Window() override;

    // The run it joins draws at the window's size.
    void OnAttach() override;
    void OnInput() override;
    SystemOrder Order() const override { return SystemOrder::Window; }
    bool visible() const { return visible_; }
    GraphicsDevice* device() const;
    // Makes this window's context and device the ones drawn with (after another window was used).
    void MakeCurrent();

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<GLDevice> device_;
    bool visible_ = false;
    int width_ = 0, height_ = 0;
};

}  // namespace platform
