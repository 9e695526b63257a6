#pragma once
#include "platform/core/Engine.h"
#include "platform/core/Math.h"

#include <map>

namespace platform {

// Feeds this frame's pointers to the UI system after the input step: each touch by its finger id (the mouse's
// left button is finger 0, so input scripts and a desktop mouse reach the interface the same way) and the mouse
// hovering with no button down as pointer 0, all in screen pixels with y up.
class UiPointerInput : public EngineSystem {
public:
    void OnInput() override;
    SystemOrder Order() const override { return SystemOrder::UiPointer; }

private:
    std::map<int, Vector2> down_;  // fingers the UI saw go down, at their last position
    Vector2 lastMouse_{-1};
};

}  // namespace platform
