/*
 * Keeps one ambient sound source per run and swaps its clip when the look changes. Awake registers
 * the instance in a run-wide slot, and the static ChangeAmbient reaches the source through that
 * slot. EnvironmentController calls it on each change of look, and Awake calls it once for a look
 * applied earlier.
 */
#include "world/environment/AmbientController.h"

#include "frame/Game.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Registration.h"
#include "platform/core/RunState.h"
#include "ui/sound/AudioController.h"
#include "world/environment/EnvironmentConfig.h"
#include "world/environment/EnvironmentController.h"

BLOCKYARD_REGISTER(AmbientController);

platform::Ref<AmbientController>& AmbientController::CurrentSlot() {
    return platform::RunState::Get<platform::Ref<AmbientController>>();
}

AmbientController* AmbientController::Instance() {
    return CurrentSlot().Get();
}

void AmbientController::ChangeAmbient(EnvironmentConfig* environmentConfig) {
    AmbientController* self = Instance();
    platform::AudioSource* source = self ? self->audioSource.Get() : nullptr;
    if (!source) return;
    source->Stop();
    // A null look and a look without a clip end the same way: the source is stopped and its clip
    // cleared.
    if (environmentConfig && environmentConfig->AmbientAudioClip) {
        source->SetClip(environmentConfig->AmbientAudioClip);
        source->Play();
    } else {
        source->SetClip(nullptr);
    }
}

void AmbientController::Awake() {
    // Registered first, because the ChangeAmbient call at the end of Awake finds its source
    // through this slot.
    CurrentSlot() = this;
    if (!audioSource) audioSource = GetComponent<platform::AudioSource>();
    // The loop is a sound of the game: it follows the sound switch.
    if (audioSource && !audioSource->outputAudioMixerGroup())
        if (::AudioController* audio = Game::AudioController(); audio && audio->audioMixer)
            audioSource->SetOutputAudioMixerGroup(audio->audioMixer->FindGroup("Sfx"));
    // Made after the scene's look was applied: catch up with it.
    if (auto* environment = EnvironmentController::Instance()) ChangeAmbient(environment->CurrentEnvironmentConfig());
}

void AmbientController::OnDestroy() {
    // The slot is cleared only by its own holder, so destroying an older instance does not
    // unregister a newer one.
    if (CurrentSlot().Get() == this) CurrentSlot() = nullptr;
}
