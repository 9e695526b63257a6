#include "platform/ui/UiPointerInput.h"

#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"

#include <set>

namespace platform {

void UiPointerInput::OnInput() {
    UiSystem& ui = UiSystem::Get();
    std::set<int> seen;
    for (const Touch& t : Input::touches()) {
        seen.insert(t.fingerId);
        bool known = down_.count(t.fingerId) > 0;
        bool ending = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // A finger that went down and up within one frame still presses and releases.
        if (!known) ui.QueuePointer(t.fingerId, PointerPhase::Down, ending ? t.position - t.deltaPosition : t.position);
        if (ending) {
            ui.QueuePointer(t.fingerId, PointerPhase::Up, t.position);
            down_.erase(t.fingerId);
            continue;
        }
        if (known && t.position != down_[t.fingerId]) ui.QueuePointer(t.fingerId, PointerPhase::Move, t.position);
        down_[t.fingerId] = t.position;
    }
    // Fingers gone without an end (input reset) are released where they were.
    for (auto it = down_.begin(); it != down_.end();) {
        if (seen.count(it->first)) {
            ++it;
            continue;
        }
        ui.QueuePointer(it->first, PointerPhase::Up, it->second);
        it = down_.erase(it);
    }
    Vector2 mouse(Input::mousePosition());
    if (down_.empty() && seen.empty() && mouse != lastMouse_ && lastMouse_ != Vector2(-1))
        ui.QueuePointer(0, PointerPhase::Move, mouse);
    lastMouse_ = mouse;
}

}  // namespace platform
