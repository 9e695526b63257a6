#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <map>
#include <memory>

class MusicConfig;

// The music of the current level on one source of the audio controller's object: a change of music fades the
// playing track out, then the new music's tracks follow each other without the source looping.
class MusicController : public platform::Component {
public:
    // Plays one music on the shared source; keeps its track counter while another music is heard.
    class MusicPlayer {
    public:
        static constexpr float CHANGE_SPEED = 2.0f;  // volume units per second of fading

        MusicPlayer(platform::AudioSource* source, MusicConfig* config);
        // One frame of dt seconds of game time.
        void Update(float dt);

        int ClipIndex() const { return clipIndex; }
        platform::AudioClip* TargetClip() const { return targetClip.Get(); }
        float TargetVolume() const { return targetVolume; }

    private:
        void ComputeTarget();
        void PlayTarget(platform::AudioSource* source);

        platform::Ref<platform::AudioSource> audioSource;
        platform::Ref<MusicConfig> musicConfig;
        int clipIndex = 0;
        platform::Ref<platform::AudioClip> targetClip;
        float targetVolume = 1;
    };

    static MusicController* GetMusicController();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The music to be heard: none stands for the current level's music, else the global default music.
    // Ignored while no level is current.
    void SetMusic(MusicConfig* newMusic);

    MusicConfig* CurrentMusic() const { return currentMusicConfig.Get(); }
    platform::AudioSource* Source() const { return audioSource.Get(); }
    // The player of a music met so far, else null.
    const MusicPlayer* PlayerOf(const MusicConfig* music) const;

private:
    platform::Ref<platform::AudioSource> audioSource;
    platform::Ref<MusicConfig> currentMusicConfig;
    std::map<const MusicConfig*, std::unique_ptr<MusicPlayer>> musicPlayers;
    platform::Subscription beforeLoad_;
};
