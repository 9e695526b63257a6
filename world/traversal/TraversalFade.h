#pragma once
#include "platform/core/Routine.h"

#include <functional>
#include <memory>

namespace platform {
class Component;
}

// The full-screen fade a connector hides a move behind. The move never waits on the overlay alone: without one,
// or when an advertisement takes it away before it calls back, the move runs anyway after a grace time.
class TraversalFade {
public:
    static constexpr float GRACE_SECONDS = 2;

    // Fades in over appearingTime after waitDelay, then calls onShown on a routine of the owner (so the call is
    // dropped when the owner goes away first).
    static void ShowThen(platform::Component* owner, float waitDelay, float appearingTime,
                         std::function<void()> onShown);
    static void Hide(float waitDelay, float appearingTime);

private:
    static platform::Routine WaitShown(std::shared_ptr<bool> shown, float limit, std::function<void()> onShown);
};
