/*
 * Decides at level start whether the intro timeline runs, and calls the caller's callback either
 * way. StartIntro finishes at once when there is no timeline or the watched key exists; otherwise
 * the PlayIntro routine waits for the timeline frame by frame and stores the key if enough of it
 * was seen. While enabled, the component is entered in InGameContext as IStartIntro.
 */
#include "world/cameras/StartIntroController.h"

#include "frame/states/InGameContext.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/core/Prefs.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"

BLOCKYARD_REGISTER(StartIntroController);

void StartIntroController::StartIntro(std::function<void()> finishCallback) {
    if (introTimeline && !platform::Prefs::HasKey(INTRO_WATCHED_KEY)) {
        StartRoutine(PlayIntro(std::move(finishCallback)));
        return;
    }
    FinishIntro();
    if (finishCallback) finishCallback();
}

// The callback is taken by value so that the routine owns it across its waits.
platform::Routine StartIntroController::PlayIntro(std::function<void()> finishCallback) {
    platform::PlayableDirector* director = introTimeline.Get();
    director->Play();
    const double startTime = platform::Time::timeAsDouble();
    // Read before the wait, so the check after it does not need the director, which may be gone by
    // then.
    const double duration = director->duration();
    // The reference is tested again each frame, so a timeline destroyed while playing ends the
    // wait.
    while (introTimeline && introTimeline->IsPlaying())
        co_await platform::NextFrame{};
    // An intro stopped early plays again at the next level start.
    if (platform::Time::timeAsDouble() - startTime > duration * 0.9) {
        // With a duration of 10 seconds, more than 9 must have passed; exactly 9 does not count.
        platform::Prefs::SetInt(INTRO_WATCHED_KEY, 1);
        platform::Prefs::Save();
    }
    // Here the callback runs before FinishIntro, while the path without an intro runs it after, so
    // an override cannot rely on either order.
    if (finishCallback) finishCallback();
    FinishIntro();
}

void StartIntroController::OnEnable() {
    InGameContext::Enter<IStartIntro>(this);
}

void StartIntroController::OnDisable() {
    InGameContext::Leave<IStartIntro>(this);
}
