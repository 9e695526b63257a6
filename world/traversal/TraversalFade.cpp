/*
 * Runs a callback once the fade overlay reports itself shown, or once a time limit has passed.
 * ShowThen starts the overlay and hands a shared flag to WaitShown, which checks it every frame.
 */
#include "world/traversal/TraversalFade.h"

#include "frame/Game.h"
#include "platform/core/Component.h"
#include "platform/core/Time.h"
#include "ui/FadeUI.h"

void TraversalFade::ShowThen(platform::Component* owner, float waitDelay, float appearingTime,
                             std::function<void()> onShown) {
    // Held by both the overlay's callback and the routine, so the flag stays valid whichever of
    // them ends first.
    auto shown = std::make_shared<bool>(false);
    if (FadeUI* fade = Game::FadeUI())
        fade->Show([shown] { *shown = true; }, waitDelay, appearingTime, false);
    else
        *shown = true;
    // A delay of 0.5 and a fade of 1 give a limit of 3.5 seconds.
    owner->StartRoutine(WaitShown(shown, waitDelay + appearingTime + GRACE_SECONDS, std::move(onShown)));
}

platform::Routine TraversalFade::WaitShown(std::shared_ptr<bool> shown, float limit, std::function<void()> onShown) {
    const float since = platform::Time::realtimeSinceStartup();
    while (!*shown && platform::Time::realtimeSinceStartup() - since < limit)
        co_await platform::NextFrame{};
    if (onShown) onShown();
}

void TraversalFade::Hide(float waitDelay, float appearingTime) {
    if (FadeUI* fade = Game::FadeUI()) fade->Hide(nullptr, waitDelay, appearingTime);
}
