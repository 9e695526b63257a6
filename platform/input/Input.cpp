/*
 * Turns raw events into the input state that game code reads during a frame. Queue only stores
 * events; BeginFrame clears last frame's one-frame values, then passes the stored events in order
 * to Apply, which updates keys, buttons, pointer and touches. The getters read the resulting
 * state, which lives in RunState and is shared by all functions here. KeyCodeFromName stands apart
 * and turns text into key codes.
 */
#include "platform/input/Input.h"

#include "platform/core/Log.h"
#include "platform/core/RunState.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

namespace platform {

namespace {

constexpr int kKeys = static_cast<int>(KeyCode::Count);
constexpr int kButtons = 3;
constexpr int kMouseFinger = 0;

// The held arrays and the mouse position carry over from frame to frame, while the down and up
// arrays, mouseDelta and scroll describe one frame.
struct State {
    std::vector<InputEvent> queue;
    std::array<bool, kKeys> held{}, down{}, up{};
    std::array<bool, kButtons> buttonHeld{}, buttonDown{}, buttonUp{};
    Vector2 mouse{0};
    Vector2 mouseDelta{0};
    Vector2 scroll{0};
    std::vector<Touch> touches;
    // While true, the left mouse button makes no touch; it stays set until the touch list is empty
    // at the start of a frame.
    bool realTouches = false;
    std::set<std::string, std::less<>> unknownAxes;
};

State& S() {
    return RunState::Get<State>();
}

// Skips finished touches, which stay listed until the next frame, so a finger id can be used again
// at once. The pointer is into the vector and must not be kept across a push_back.
Touch* FindTouch(int finger) {
    for (Touch& t : S().touches)
        if (t.fingerId == finger && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}

void TouchDown(int finger, Vector2 p) {
    // A second down for a finger that is already down updates its position and starts no new
    // touch.
    if (Touch* t = FindTouch(finger)) {
        t->position = p;
        return;
    }
    S().touches.push_back({finger, p, Vector2(0), TouchPhase::Began});
}

void TouchMove(int finger, Vector2 p) {
    Touch* t = FindTouch(finger);
    if (!t) return;
    // Adds up all moves of the frame: x going from 10 to 15 to 22 gives 5 + 7 = 12.
    t->deltaPosition += p - t->position;
    t->position = p;
    // A touch that began this frame keeps Began even when it also moves, so readers don't miss its
    // start.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void TouchUp(int finger, Vector2 p, bool hasPosition) {
    Touch* t = FindTouch(finger);
    if (!t) return;
    if (hasPosition) {
        t->deltaPosition += p - t->position;
        t->position = p;
    }
    // This replaces Began too: a tap that starts and ends within one frame is seen as Ended.
    t->phase = TouchPhase::Ended;
}

void Apply(const InputEvent& e) {
    State& s = S();
    auto key = static_cast<size_t>(e.key);
    switch (e.type) {
        case InputEvent::Type::KeyDown:
            // The held check ignores repeated downs, so down marks just the first press. A press
            // and release in one frame set both down and up, though held ends false. The range
            // check guards the arrays, and a negative code turns into a huge size_t that fails it.
            if (key < kKeys && !s.held[key]) {
                s.held[key] = true;
                s.down[key] = true;
            }
            break;
        case InputEvent::Type::KeyUp:
            if (key < kKeys && s.held[key]) {
                s.held[key] = false;
                s.up[key] = true;
            }
            break;
        case InputEvent::Type::PointerDown:
            // A press can arrive at a new place without a move before it, so it counts towards the
            // frame's movement as well.
            s.mouseDelta += e.position - s.mouse;
            s.mouse = e.position;
            if (e.button >= 0 && e.button < kButtons && !s.buttonHeld[e.button]) {
                s.buttonHeld[e.button] = true;
                s.buttonDown[e.button] = true;
            }
            if (e.button == 0 && !s.realTouches) TouchDown(kMouseFinger, e.position);
            break;
        case InputEvent::Type::PointerMove:
            s.mouseDelta += e.position - s.mouse;
            s.mouse = e.position;
            // Moving the mouse with the left button up makes no touch.
            if (s.buttonHeld[0] && !s.realTouches) TouchMove(kMouseFinger, e.position);
            break;
        case InputEvent::Type::PointerUp:
            s.mouseDelta += e.position - s.mouse;
            s.mouse = e.position;
            if (e.button >= 0 && e.button < kButtons && s.buttonHeld[e.button]) {
                s.buttonHeld[e.button] = false;
                s.buttonUp[e.button] = true;
            }
            if (e.button == 0 && !s.realTouches) TouchUp(kMouseFinger, e.position, true);
            break;
        case InputEvent::Type::Wheel:
            s.scroll += e.scroll;
            break;
        case InputEvent::Type::TouchDown:
            if (!s.realTouches) {
                // Real fingers replace the mouse's stand-in finger.
                if (Touch* t = FindTouch(kMouseFinger)) t->phase = TouchPhase::Canceled;
                s.realTouches = true;
            }
            TouchDown(e.button, e.position);
            break;
        case InputEvent::Type::TouchMove:
            TouchMove(e.button, e.position);
            break;
        case InputEvent::Type::TouchUp:
            TouchUp(e.button, e.position, true);
            break;
        case InputEvent::Type::Focus:
            Application::SetFocused(e.on);
            break;
        case InputEvent::Type::Pause:
            Application::pauseChanged().Raise(e.on);
            break;
    }
}

}  // namespace

void Input::Queue(const InputEvent& e) {
    S().queue.push_back(e);
}

void Input::BeginFrame() {
    State& s = S();
    // Must come before the events are applied, or the new presses would be wiped; the held arrays
    // are left alone.
    s.down.fill(false);
    s.up.fill(false);
    s.buttonDown.fill(false);
    s.buttonUp.fill(false);
    s.mouseDelta = Vector2(0);
    s.scroll = Vector2(0);
    // Touches that ended last frame are gone; the rest stand still until an event moves them.
    std::erase_if(s.touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2(0);
    }
    // Checked after the finished touches are erased, so the mouse can stand in again from the
    // frame after the last finger lifts.
    if (s.touches.empty()) s.realTouches = false;
    std::vector<InputEvent> events;
    // Applies a private copy: an event queued meanwhile goes to the emptied queue and waits for
    // the next frame, and the loop's vector doesn't change under it.
    events.swap(s.queue);
    for (const InputEvent& e : events)
        Apply(e);
}

bool Input::GetKey(KeyCode key) {
    auto k = static_cast<size_t>(key);
    return k < kKeys && S().held[k];
}
bool Input::GetKeyDown(KeyCode key) {
    auto k = static_cast<size_t>(key);
    return k < kKeys && S().down[k];
}
bool Input::GetKeyUp(KeyCode key) {
    auto k = static_cast<size_t>(key);
    return k < kKeys && S().up[k];
}
// Mouse buttons count as keys here and in anyKeyDown.
bool Input::anyKey() {
    const State& s = S();
    return std::any_of(s.held.begin(), s.held.end(), [](bool b) { return b; }) ||
           std::any_of(s.buttonHeld.begin(), s.buttonHeld.end(), [](bool b) { return b; });
}
bool Input::anyKeyDown() {
    const State& s = S();
    return std::any_of(s.down.begin(), s.down.end(), [](bool b) { return b; }) ||
           std::any_of(s.buttonDown.begin(), s.buttonDown.end(), [](bool b) { return b; });
}

bool Input::GetMouseButton(int button) {
    return button >= 0 && button < kButtons && S().buttonHeld[button];
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < kButtons && S().buttonDown[button];
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < kButtons && S().buttonUp[button];
}
Vector3 Input::mousePosition() {
    return Vector3(S().mouse, 0);
}

Vector2 Input::mouseScrollDelta() {
    return S().scroll;
}

// Includes touches that ended or were canceled this frame.
int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}
Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    // A bad index logs an error and yields a default Touch: finger 0, at the origin, phase Began.
    if (index < 0 || index >= static_cast<int>(t.size())) {
        Log::Error("Input.GetTouch: index {} is out of range ({} touches)", index, t.size());
        return Touch();
    }
    return t[index];
}
// Refers to the live list, which the next BeginFrame changes.
const std::vector<Touch>& Input::touches() {
    return S().touches;
}
// Finished touches are still listed, so their phase must be checked. The button is the fallback
// for when no touch stands for it.
bool Input::IsPrimaryPointerHeld() {
    for (const Touch& t : S().touches)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return true;
    return S().buttonHeld[0];
}

float Input::GetAxis(std::string_view name) {
    State& s = S();
    // A movement of 30 pixels reads as 3.
    if (name == "Mouse X") return s.mouseDelta.x * 0.1f;
    if (name == "Mouse Y") return s.mouseDelta.y * 0.1f;
    // Opposite keys cancel out: left and right together give 1 - 1 = 0. The value jumps between
    // -1, 0 and 1 without smoothing.
    if (name == "Horizontal")
        return (GetKey(KeyCode::RightArrow) || GetKey(KeyCode::D) ? 1.0f : 0.0f) -
               (GetKey(KeyCode::LeftArrow) || GetKey(KeyCode::A) ? 1.0f : 0.0f);
    if (name == "Vertical")
        return (GetKey(KeyCode::UpArrow) || GetKey(KeyCode::W) ? 1.0f : 0.0f) -
               (GetKey(KeyCode::DownArrow) || GetKey(KeyCode::S) ? 1.0f : 0.0f);
    // The insert succeeds for a new name only, which keeps a query made every frame from flooding
    // the log.
    if (s.unknownAxes.insert(std::string(name)).second) Log::Error("Input axis \"{}\" is not set up", name);
    return 0;
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    std::string n;
    // Lowercasing makes names case-insensitive; the cast matters because tolower is undefined for
    // negative char values.
    for (char c : name)
        n.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    static const std::pair<const char*, KeyCode> named[] = {{"space", KeyCode::Space},
                                                            {"return", KeyCode::Return},
                                                            {"enter", KeyCode::Return},
                                                            {"escape", KeyCode::Escape},
                                                            {"backspace", KeyCode::Backspace},
                                                            {"tab", KeyCode::Tab},
                                                            {"leftshift", KeyCode::LeftShift},
                                                            {"rightshift", KeyCode::RightShift},
                                                            {"leftcontrol", KeyCode::LeftControl},
                                                            {"rightcontrol", KeyCode::RightControl},
                                                            {"leftalt", KeyCode::LeftAlt},
                                                            {"rightalt", KeyCode::RightAlt},
                                                            {"up", KeyCode::UpArrow},
                                                            {"down", KeyCode::DownArrow},
                                                            {"left", KeyCode::LeftArrow},
                                                            {"right", KeyCode::RightArrow}};
    for (const auto& [text, key] : named)
        if (n == text) return key;
    // Relies on the letters being consecutive in KeyCode: "c" gives A + 2. Digits work the same
    // way from Alpha0.
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + n[0] - 'a');
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + n[0] - '0');
    // A lone "f" was already taken as the letter. "f12" builds 1, then 1 * 10 + 2 = 12, and gives
    // F1 + 11; "f0" and "f13" fall through to no key.
    if (n.size() >= 2 && n.size() <= 3 && n[0] == 'f') {
        int f = 0;
        for (size_t i = 1; i < n.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(n[i]))) return std::nullopt;
            f = f * 10 + (n[i] - '0');
        }
        if (f >= 1 && f <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + f - 1);
    }
    return std::nullopt;
}

}  // namespace platform
