/*
 * Finds or makes the shared audio controller, keeps it across scene loads and drives its mixer
 * from the player's sound switches. The controller subscribes to setting changes in Awake and
 * first applies the volumes in Start; later changes run through the same UpdateVolumes. Static
 * helpers make kept sound receivers and hand out the global settings that supply the volume
 * levels.
 */
#include "ui/sound/AudioController.h"

#include "frame/Game.h"
#include "frame/GameSettings.h"
#include "frame/PlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"
#include "platform/core/RunState.h"
#include "platform/core/Scene.h"
#include "ui/sound/AudioExtensions.h"
#include "ui/sound/SoundEventReceiver.h"
#include "ui/sound/SoundGlobalConfig.h"

BLOCKYARD_REGISTER(AudioController);

platform::Ref<AudioController>& AudioController::Cached() {
    return platform::RunState::Get<platform::Ref<AudioController>>();
}

AudioController* AudioController::GetAudioController() {
    auto& cached = Cached();
    if (cached) return cached.Get();
    AudioController* found = platform::Scene::FindObjectOfType<AudioController>(true);
    if (!found) {
        platform::GameObject* go = nullptr;
        if (auto* t = platform::Resources::LoadTemplate(RESOURCES_LOAD_PATH)) go = platform::Instantiate(t);
        // Without a usable template a bare object is made; its mixer stays null, so UpdateVolumes
        // returns at its guard.
        if (!go) go = platform::GameObject::Create("AudioController");
        // A template copy may already carry the component; adding one unchecked would give the
        // object two.
        found = go->GetComponent<AudioController>();
        if (!found) found = go->AddComponent<AudioController>();
    }
    platform::DontDestroyOnLoad(found->gameObject());
    cached = found;
    return found;
}

// The name is not looked up first: two calls with the same name make two objects.
SoundEventReceiver* AudioController::CreateGlobalSoundEventReceiver(const std::string& objName) {
    auto* go = platform::GameObject::Create(objName);
    platform::DontDestroyOnLoad(go);
    return go->AddComponent<SoundEventReceiver>();
}

::SoundGlobalConfig* AudioController::SoundGlobalConfig() {
    // A weak handle: a cleared resource cache loads it again.
    auto& soundGlobalConfig = platform::RunState::Get<platform::Ref<::SoundGlobalConfig>>();
    // A failed load leaves the handle empty, so the next call tries again.
    if (!soundGlobalConfig)
        soundGlobalConfig = platform::Resources::Load<::SoundGlobalConfig>(::SoundGlobalConfig::RESOURCES_LOAD_PATH);
    return soundGlobalConfig.Get();
}

void AudioController::Awake() {
    if (::PlayerData* data = Game::PlayerData())
        soundSettingsChanged_ = data->GameSettings.OnSoundSettingsChanged.Subscribe([this] { UpdateVolumes(); });
}

void AudioController::Start() {
    UpdateVolumes();
}

void AudioController::UpdateVolumes() {
    ::PlayerData* data = Game::PlayerData();
    ::SoundGlobalConfig* config = SoundGlobalConfig();
    // With the mixer, the player data or the settings missing, the mixer keeps the values it has.
    if (!audioMixer || !data || !config) return;
    const GameSettings& settings = data->GameSettings;
    // A switched-off group gets 0, which ends up as -80 dB on the mixer; a level of 0.5 gives
    // about -6 dB.
    AudioExtensions::SetVolume(audioMixer, "MusicVolume", settings.IsMusicEnabled() ? config->MusicVolume : 0);
    AudioExtensions::SetVolume(audioMixer, "SfxVolume", settings.IsSfxEnabled() ? config->SfxVolume : 0);
}
