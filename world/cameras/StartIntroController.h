#pragma once
#include "frame/states/IStartIntro.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <functional>

namespace platform {
class PlayableDirector;
}

// Plays the level's intro timeline before play starts, once in the game's life: an intro watched to (nearly) its
// end is remembered in "PP_Intr" and no level plays its intro again.
class StartIntroController : public platform::Component, public IStartIntro {
public:
    void OnEnable() override;
    void OnDisable() override;
    static constexpr const char* INTRO_WATCHED_KEY = "PP_Intr";

    platform::Ref<platform::PlayableDirector> introTimeline;

    template <class V>
    void Fields(V& v) {
        v("introTimeline", introTimeline);
    }

    // Runs the intro and then finishCallback; without an intro to play, calls it at once.
    void StartIntro(std::function<void()> finishCallback) override;
    // Called when the intro is over or skipped.
    virtual void FinishIntro() {}

private:
    platform::Routine PlayIntro(std::function<void()> finishCallback);
};
