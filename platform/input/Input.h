#pragma once
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/input/KeyCode.h"

#include <array>
#include <string_view>
#include <vector>

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0};  // pixels from the bottom-left corner
    Vector2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
};

// One raw input event from the window or an input script; positions are pixels from the bottom-left corner.
struct InputEvent {
    enum class Type {
        KeyDown,
        KeyUp,
        PointerDown,
        PointerMove,
        PointerUp,
        TouchDown,
        TouchMove,
        TouchUp,
        Wheel,
        Focus,
        Pause
    };
    Type type;
    KeyCode key = KeyCode::None;
    int button = 0;  // pointer button, or finger id for touches
    Vector2 position{0};
    Vector2 scroll{0};  // wheel notches: y away from the user, x to the right
    bool on = false;    // focus gained, paused
};

// Keyboard, mouse and touches of the current run as game code reads them in a frame. Events queued between frames take
// effect at the frame's input step. The left mouse button also makes finger 0 (a drag stands in for one finger), unless
// real touches are down.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    // This frame's mouse wheel movement in notches: y positive away from the user, x to the right.
    static Vector2 mouseScrollDelta();

    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    // A finger or the left mouse button is down.
    static bool IsPrimaryPointerHeld();

    // "Mouse X" and "Mouse Y": this frame's pointer movement in pixels × 0.1; "Horizontal" and "Vertical":
    // -1..1 from the arrow keys and WASD. Unknown names log an error once and read 0.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name) { return GetAxis(name); }

    // Event sources (window, input script, tests).
    static void Queue(const InputEvent& e);
    // Engine use: applies the queued events as this frame's input.
    static void BeginFrame();
};

// Drives Input at the start of every frame.
class InputSystem : public EngineSystem {
public:
    void OnInput() override { Input::BeginFrame(); }
    SystemOrder Order() const override { return SystemOrder::Input; }
};

}  // namespace platform
