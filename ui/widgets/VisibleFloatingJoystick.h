#pragma once
#include "ui/widgets/Joystick.h"

// The levels' always-visible joystick: it jumps to the finger on touch and goes back to its rest place on release.
// On a desktop the mouse drag is the finger, and the arrow keys and WASD steer it while no finger holds it.
class VisibleFloatingJoystick : public Joystick {
public:
    platform::Vector2 defaultPosition{0.5f, 0.25f};  // rest place, fractions of the root canvas's pixel size
    bool useKeyboard = true;

    template <class V>
    void Fields(V& v) {
        Joystick::Fields(v);
        v("defaultPosition", defaultPosition);
        v("isInteractable", isInteractable);
        v("useKeyboard", useKeyboard);
    }

    bool IsInteractable() const { return isInteractable; }
    // Off also releases a finger that holds it: the input becomes zero and the stick returns to rest.
    void SetIsInteractable(bool value);

    void Start() override;
    void Update() override;
    void OnPointerDown(platform::PointerEventData& e) override;
    void OnDrag(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;

    // Puts the background at its rest place.
    void MoveToRest();

private:
    void Release();
    platform::Ref<platform::Canvas> rootCanvas;
    bool isInteractable = true;
    bool fingerDown = false;
    bool keyboardSteering = false;
};
