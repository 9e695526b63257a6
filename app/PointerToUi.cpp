/*
 * Translates the frame's touches into pointer events for the interface. The map remembers per
 * finger whether a Down was queued, so Move and Up go out only for fingers that the interface
 * knows are pressed.
 */
#include "app/PointerToUi.h"

#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"

void PointerToUi::OnInput() {
    for (const platform::Touch& touch : platform::Input::touches()) {
        // A finger not seen before starts as false. The reference lets the cases below write
        // straight into the map.
        bool& isDown = down_[touch.fingerId];
        switch (touch.phase) {
            case platform::TouchPhase::Began:
                platform::UiSystem::Get().QueuePointer(touch.fingerId, platform::PointerPhase::Down, touch.position);
                isDown = true;
                break;
            case platform::TouchPhase::Moved:
            case platform::TouchPhase::Stationary:
                // A finger whose start was not seen here gives no Move: the interface would get a
                // drag without a press.
                if (!isDown) break;
                // A resting finger queues nothing, though it stays down.
                if (touch.phase == platform::TouchPhase::Moved)
                    platform::UiSystem::Get().QueuePointer(touch.fingerId, platform::PointerPhase::Move,
                                                           touch.position);
                break;
            case platform::TouchPhase::Ended:
            // A cancelled touch also ends as an Up, so the interface is not left with a pressed
            // pointer.
            case platform::TouchPhase::Canceled:
                if (isDown)
                    platform::UiSystem::Get().QueuePointer(touch.fingerId, platform::PointerPhase::Up, touch.position);
                // Cleared even when no Up was sent, so a reused finger id starts afresh.
                isDown = false;
                break;
        }
    }
}
