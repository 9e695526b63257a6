/*
 * Sends vibration requests to an SDL game controller. Both requests call HasController first,
 * which finds or replaces the controller, and fall back to the log when it returns false.
 */
#include "platform/haptics/DesktopHaptics.h"

#include "platform/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

Uint16 MotorStrength(float level) {
    // Maps 0..1 to the motor's 16-bit range; 0.5 gives 32767.5, which rounds to 32768.
    return static_cast<Uint16>(std::lround(std::clamp(level, 0.0f, 1.0f) * 0xFFFF));
}

}  // namespace

DesktopHaptics::DesktopHaptics() {
    sdlReady_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!sdlReady_) Log::Warning("Game controllers are not available: {}", SDL_GetError());
}

DesktopHaptics::~DesktopHaptics() {
    // The controller must be closed before its subsystem shuts down.
    if (controller_) SDL_GameControllerClose(controller_);
    if (sdlReady_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Keeps the open controller while it is attached, else opens the first one that can rumble.
bool DesktopHaptics::HasController() {
    if (!sdlReady_) return false;
    if (controller_ && SDL_GameControllerGetAttached(controller_)) return true;
    if (controller_) SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* c = SDL_GameControllerOpen(i);
        if (c && SDL_GameControllerHasRumble(c)) {
            controller_ = c;
            Log::Info("Vibration goes to the game controller \"{}\"", SDL_GameControllerName(c));
            return true;
        }
        // Each successful open needs a close, so a controller without rumble is released before
        // the next is tried.
        if (c) SDL_GameControllerClose(c);
    }
    return false;
}

void DesktopHaptics::PlayConstant(float amplitude, float frequency, float duration) {
    if (!HasController()) {
        LogOnce(amplitude, frequency, duration);
        return;
    }
    const float a = std::clamp(amplitude, 0.0f, 1.0f);
    const float f = std::clamp(frequency, 0.0f, 1.0f);
    // Negative durations count as 0, and the result is at least 1 ms: 0.0004 s rounds to 0 and
    // becomes 1.
    const auto ms = static_cast<Uint32>(std::max(1L, std::lround(std::max(duration, 0.0f) * 1000)));
    // Amplitude 0.8 with frequency 0.25 gives 0.6 to the low motor and 0.2 to the high one.
    SDL_GameControllerRumble(controller_, MotorStrength(a * (1 - f)), MotorStrength(a * f), ms);
}

void DesktopHaptics::Stop() {
    if (!HasController()) {
        LogStopOnce();
        return;
    }
    SDL_GameControllerRumble(controller_, 0, 0, 0);
}

}  // namespace platform
