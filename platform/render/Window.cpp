#include "platform/render/Window.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/GLDevice.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Screen.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

namespace platform {

namespace {
// The window and context of a closed Window, kept for the next one: the GL driver holds per-context memory until
// the process ends, and reopening is slow.
struct Kept {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool visible = false;
};
Kept& KeptContext() {
    static Kept kept;
    return kept;
}
}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height, bool visible) {
    Kept& kept = KeptContext();
    if (kept.window && kept.visible == visible) {
        SDL_SetWindowSize(kept.window, width, height);
        SDL_SetWindowTitle(kept.window, title.c_str());
        if (visible) SDL_ShowWindow(kept.window);
        SDL_GL_MakeCurrent(kept.window, kept.context);
        std::unique_ptr<Window> win(new Window());
        win->window_ = kept.window;
        win->context_ = kept.context;
        win->visible_ = visible;
        kept = Kept();
        win->device_ = std::make_unique<GLDevice>(visible ? win->window_ : nullptr);
        GraphicsDevice::SetCurrent(win->device_.get());
        win->width_ = width;
        win->height_ = height;
        Screen::SetResolution(width, height);
        return win;
    }
    if (kept.window) {
        SDL_GL_DeleteContext(kept.context);
        SDL_DestroyWindow(kept.window);
        kept = Kept();
    }
    bool ownsVideo = !SDL_WasInit(SDL_INIT_VIDEO);
    if (ownsVideo && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("Can't start SDL video: {}", SDL_GetError());
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | (visible ? SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN);
    SDL_Window* w =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!w) {
        Log::Error("Can't open a window: {}", SDL_GetError());
        if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext ctx = SDL_GL_CreateContext(w);
    if (!ctx) {
        Log::Error("Can't make an OpenGL 3.3 context: {}", SDL_GetError());
        SDL_DestroyWindow(w);
        if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_SetSwapInterval(QualitySettings::vSyncCount() > 0 ? 1 : 0);
    std::unique_ptr<Window> win(new Window());
    win->window_ = w;
    win->context_ = ctx;
    win->visible_ = visible;
    win->device_ = std::make_unique<GLDevice>(visible ? w : nullptr);
    GraphicsDevice::SetCurrent(win->device_.get());
    win->width_ = width;
    win->height_ = height;
    Screen::SetResolution(width, height);
    Log::Info("Rendering with {} ({})", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return win;
}

GraphicsDevice* Window::device() const {
    return device_.get();
}

void Window::OnAttach() {
    Screen::SetResolution(width_, height_);
}

void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    GraphicsDevice::SetCurrent(device_.get());
}

Window::~Window() {
    if (GraphicsDevice::Current() == device_.get()) GraphicsDevice::SetCurrent(nullptr);
    device_.reset();
    // SDL video, the window and its context stay for the process (see KeptContext).
    if (visible_) SDL_HideWindow(window_);
    Kept& kept = KeptContext();
    if (kept.window) {
        SDL_GL_DeleteContext(kept.context);
        SDL_DestroyWindow(kept.window);
    }
    kept = {window_, static_cast<SDL_GLContext>(context_), visible_};
}

namespace {

std::optional<KeyCode> FromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        default:
            return std::nullopt;
    }
}

}  // namespace

void Window::OnInput() {
    SDL_Event ev;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // Window points to the frame's pixels, y from the bottom.
    auto toScreen = [&](int x, int y) {
        float sx = w > 0 ? static_cast<float>(Screen::width()) / w : 1;
        float sy = h > 0 ? static_cast<float>(Screen::height()) / h : 1;
        return Vector2(x * sx, (h - 1 - y) * sy);
    };
    while (SDL_PollEvent(&ev)) {
        InputEvent e{};
        switch (ev.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (ev.key.repeat) break;
                if (auto key = FromSdl(ev.key.keysym.sym)) {
                    e.type = ev.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
                    e.key = *key;
                    Input::Queue(e);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (ev.button.which == SDL_TOUCH_MOUSEID) break;
                e.type = ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
                e.button = ev.button.button == SDL_BUTTON_LEFT ? 0 : ev.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                e.position = toScreen(ev.button.x, ev.button.y);
                Input::Queue(e);
                break;
            case SDL_MOUSEMOTION:
                if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
                e.type = InputEvent::Type::PointerMove;
                e.position = toScreen(ev.motion.x, ev.motion.y);
                Input::Queue(e);
                break;
            case SDL_MOUSEWHEEL:
                if (ev.wheel.which == SDL_TOUCH_MOUSEID) break;
                e.type = InputEvent::Type::Wheel;
                e.scroll = Vector2(ev.wheel.preciseX, ev.wheel.preciseY) *
                           (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
                Input::Queue(e);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                e.type = ev.type == SDL_FINGERDOWN ? InputEvent::Type::TouchDown
                         : ev.type == SDL_FINGERUP ? InputEvent::Type::TouchUp
                                                   : InputEvent::Type::TouchMove;
                e.button = static_cast<int>(ev.tfinger.fingerId);
                e.position = Vector2(ev.tfinger.x * Screen::width(), (1 - ev.tfinger.y) * Screen::height());
                Input::Queue(e);
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    e.type = InputEvent::Type::Focus;
                    e.on = ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                    Input::Queue(e);
                } else if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                           ev.window.event == SDL_WINDOWEVENT_RESTORED) {
                    e.type = InputEvent::Type::Pause;
                    e.on = ev.window.event == SDL_WINDOWEVENT_MINIMIZED;
                    Input::Queue(e);
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace platform

#if defined(__SANITIZE_ADDRESS__)
// The software GL driver keeps allocations for the life of the process; they are not the game's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\n";
}
#endif
