/*
 * Plays the level's music through a single audio source, with one small player for each music met
 * so far. SetMusic chooses which music is current; each frame Update passes the time step to that
 * music's player, which fades out whatever track the source still holds, starts its own and moves
 * on when it ends. The players share the source, so just the current one is updated, while the
 * others keep their track counters until they are chosen again.
 */
#include "ui/sound/MusicController.h"

#include "frame/Game.h"
#include "frame/levels/LevelInfo.h"
#include "frame/levels/LevelsController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "ui/sound/AudioController.h"
#include "ui/sound/MusicConfig.h"
#include "ui/sound/SoundGlobalConfig.h"

#include <algorithm>

BLOCKYARD_REGISTER(MusicController);

// ---- player ----

MusicController::MusicPlayer::MusicPlayer(platform::AudioSource* source, MusicConfig* config)
    : audioSource(source), musicConfig(config) {
    if (config && config->StartFromRandom) {
        const int count = static_cast<int>(config->Clips.size());
        clipIndex = count > 0 ? platform::Random::Range(0, count) : 0;
    }
    ComputeTarget();
}

void MusicController::MusicPlayer::ComputeTarget() {
    const MusicConfig* config = musicConfig.Get();
    const int count = config ? static_cast<int>(config->Clips.size()) : 0;
    // The counter keeps growing and is wrapped here: with 3 clips, 5 gives clip 2. Without clips
    // the target is null.
    targetClip = count > 0 ? config->Clips[clipIndex % count] : nullptr;
    targetVolume = config ? config->Volume : 1;
}

void MusicController::MusicPlayer::PlayTarget(platform::AudioSource* source) {
    source->SetVolume(targetVolume);
    source->SetClip(targetClip.Get());
    source->Play();
}

void MusicController::MusicPlayer::Update(float dt) {
    platform::AudioSource* source = audioSource.Get();
    if (!source) return;
    const bool playing = source->isClipPlaying();
    if (source->clip() != targetClip.Get()) {
        if (playing && source->volume() > 0) {
            // At 2 volume units a second, a track at 1 fades out in half a second. The clamp also
            // caps it at the new music's volume: from 1 towards a music at 0.4, the first step
            // already lands on 0.4.
            source->SetVolume(std::clamp(source->volume() - CHANGE_SPEED * dt, 0.0f, targetVolume));
            return;
        }
        PlayTarget(source);
        return;
    }
    if (playing) {
        // Reached below the target when a music is chosen again before its track has faded out:
        // the clip still matches, so the volume climbs back instead of the track starting over.
        if (source->volume() < targetVolume)
            source->SetVolume(std::clamp(source->volume() + CHANGE_SPEED * dt, 0.0f, targetVolume));
        return;
    }
    // The track ended: the next one, wrapping after the last.
    ++clipIndex;
    ComputeTarget();
    PlayTarget(source);
}

// ---- controller ----

MusicController* MusicController::GetMusicController() {
    AudioController* audio = AudioController::GetAudioController();
    if (auto* music = audio->GetComponent<MusicController>()) return music;
    return audio->gameObject()->AddComponent<MusicController>();
}

void MusicController::Awake() {
    auto* source = gameObject()->AddComponent<platform::AudioSource>();
    if (::SoundGlobalConfig* config = AudioController::SoundGlobalConfig())
        source->SetOutputAudioMixerGroup(config->MusicMixerGroup);
    // Without looping a track comes to an end, which is what moves the player on to the next one.
    source->SetLoop(false);
    audioSource = source;
    if (auto* levels = Game::LevelsController())
        beforeLoad_ = levels->OnBeforeSceneLoad.Subscribe([this](LevelInfo*) { SetMusic(nullptr); });
    SetMusic(nullptr);
}

void MusicController::OnDestroy() {
    beforeLoad_.Reset();
}

void MusicController::SetMusic(MusicConfig* newMusic) {
    ::LevelsController* levels = Game::LevelsController();
    LevelInfo* level = levels ? levels->Current() : nullptr;
    // Without a current level even an explicit music is dropped, and the earlier choice stays.
    if (!level) return;
    if (!newMusic) {
        if (level->Music)
            newMusic = level->Music;
        else if (::SoundGlobalConfig* config = AudioController::SoundGlobalConfig())
            newMusic = config->DefaultMusic;
    }
    // A music met before keeps its player and with it its place among the tracks; a new player
    // would choose its first track again.
    if (newMusic && !musicPlayers.contains(newMusic))
        musicPlayers.emplace(newMusic, std::make_unique<MusicPlayer>(audioSource.Get(), newMusic));
    currentMusicConfig = newMusic;
    // Update returns early without a current music, so no player would fade the source; it is
    // stopped at once.
    if (!newMusic)
        if (platform::AudioSource* source = audioSource.Get()) source->Stop();
}

void MusicController::Update() {
    MusicConfig* current = currentMusicConfig.Get();
    if (!current) return;
    auto it = musicPlayers.find(current);
    if (it != musicPlayers.end()) it->second->Update(platform::Time::deltaTime());
}

const MusicController::MusicPlayer* MusicController::PlayerOf(const MusicConfig* music) const {
    auto it = musicPlayers.find(music);
    return it == musicPlayers.end() ? nullptr : it->second.get();
}
