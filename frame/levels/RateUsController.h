#pragma once
#include "platform/core/Component.h"

#include <functional>

// The rate-the-app prompt: tried at most once per installation, from the player's second level on.
class RateUsController : public platform::Component {
public:
    static constexpr const char* PREFS_SAVE_KEY = "RateUsState";
    static constexpr int PREFS_SAVE_COUNTER = 3;

    // Calls back with whether the kit showed the prompt (after 1 s of real time when it did).
    static void ShowIfNeed(std::function<void(bool)> callBack);
    // The kept instance, else one in the scene, else a new kept object "[RateUsController]".
    static RateUsController* GetOrCreate();

private:
    platform::Routine ShowRoutine(std::function<void(bool)> callBack);
    static platform::Ref<RateUsController>& controller();
};
