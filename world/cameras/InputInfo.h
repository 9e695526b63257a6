#pragma once
#include "platform/core/Math.h"

#include <vector>

namespace platform {
struct Touch;
}

// A snapshot of one touch or of the mouse as the rotation camera reads it.
struct InputInfo {
    int Id = 0;
    platform::Vector3 InputPosition{0};
    bool InputDounValue = false;
    bool InputUpValue = false;
    bool InputHoldValue = false;

    bool InputAnyValue() const { return InputDounValue || InputUpValue || InputHoldValue; }

    static InputInfo ConvertTouch(const platform::Touch& touch);
    // The first touch, or an empty snapshot without one.
    static InputInfo GetAnyFirst();
    static std::vector<InputInfo> GetTouches();
    // The touches, or one empty snapshot without any.
    static std::vector<InputInfo> GetAll();
    static InputInfo GetPc();
};
