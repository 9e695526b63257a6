/*
 * Turns the platform's touches and mouse state into one plain snapshot with down, hold and up
 * flags, so its reader need not know the source. A touch sets at most one flag, by its phase,
 * while the mouse flags come from three separate queries.
 */
#include "world/cameras/InputInfo.h"

#include "platform/input/Input.h"

using platform::Input;
using platform::TouchPhase;

InputInfo InputInfo::ConvertTouch(const platform::Touch& touch) {
    InputInfo info;
    info.Id = touch.fingerId;
    info.InputPosition = {touch.position.x, touch.position.y, 0};
    info.InputDounValue = touch.phase == TouchPhase::Began;
    info.InputHoldValue = touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary;
    // A cancelled touch counts as released, so a reader that tracks the finger lets go of it.
    info.InputUpValue = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    return info;
}

InputInfo InputInfo::GetAnyFirst() {
    return Input::touchCount() > 0 ? ConvertTouch(Input::GetTouch(0)) : InputInfo{};
}

std::vector<InputInfo> InputInfo::GetTouches() {
    std::vector<InputInfo> all;
    for (const platform::Touch& touch : Input::touches())
        all.push_back(ConvertTouch(touch));
    return all;
}

std::vector<InputInfo> InputInfo::GetAll() {
    std::vector<InputInfo> all = GetTouches();
    // The caller can then read the first element without a test; its flags are all false.
    if (all.empty()) all.emplace_back();
    return all;
}

InputInfo InputInfo::GetPc() {
    InputInfo info;
    info.InputPosition = Input::mousePosition();
    info.InputDounValue = Input::GetMouseButtonDown(0);
    info.InputHoldValue = Input::GetMouseButton(0);
    info.InputUpValue = Input::GetMouseButtonUp(0);
    return info;
}
