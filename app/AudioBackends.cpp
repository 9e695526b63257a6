/*
 * Picks the sound and vibration outputs for a run from the one headless flag.
 */
#include "app/AudioBackends.h"

#include "platform/audio/AudioSystem.h"
#include "platform/haptics/DesktopHaptics.h"
#include "platform/haptics/Haptics.h"
#include "platform/haptics/HeadlessHaptics.h"

#include <memory>

void ChooseAudioBackends(bool headless, platform::Engine& engine) {
    // Set before the audio system is created on the next line, so the choice is already in place
    // for it.
    platform::AudioSystem::SetUseDevice(!headless);
    engine.GetOrAddSystem<platform::AudioSystem>();
    if (headless)
        platform::Haptics::SetBackend(std::make_unique<platform::HeadlessHaptics>());
    else
        platform::Haptics::SetBackend(std::make_unique<platform::DesktopHaptics>());
}
