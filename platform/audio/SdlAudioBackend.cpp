/*
 * Plays on SDL2_mixer whatever voices the caller lists each frame. Sync compares that list with
 * the voices it already tracks: missing ones are halted, new ones started, and the rest only have
 * their volume updated. The mixer knows channels, not voices, so channelOwner_ and musicOwner_
 * record which voice holds each output, with 0 meaning none. Decoded chunks, pitched copies and
 * music are loaded on first use and stay cached until the destructor frees them.
 */
#include "platform/audio/SdlAudioBackend.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioResampler.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <vector>

namespace platform {
namespace {

// A gain of 0.5 gives 64 of the mixer's 128 steps; gains above 1 stay at full volume.
int MixVolume(float gain) {
    return std::clamp(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

// The key of a pitched copy.
int Hundredths(float pitch) {
    // Rounding lets close pitches share one copy: 1.004 gives 100, the key that stands for the
    // unpitched clip.
    return static_cast<int>(std::lround(AudioResampler::Clamp(pitch) * 100));
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("SDL audio does not start: {}", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning("The sound device does not open: {}", Mix_GetError());
        // A failed open undoes the earlier steps in reverse order, so no audio subsystem is left
        // running behind the null result.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The mixer gets as many channels as channelOwner_ has entries, so a channel number can index
    // it directly.
    Mix_AllocateChannels(CHANNELS);
    Log::Info("Sound device open ({})", SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "unknown");
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
}

SdlAudioBackend::SdlAudioBackend() : channelOwner_(CHANNELS, 0) {}

SdlAudioBackend::~SdlAudioBackend() {
    // Playback stops before the samples and music it reads are freed, and the device is closed
    // after that.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [id, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    for (auto& [key, chunk] : pitched_)
        if (chunk) Mix_FreeChunk(chunk);
    for (auto& [id, music] : music_)
        if (music) Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Sync(const std::vector<AudioVoice>& voices) {
    // Voices that ended by themselves on the device stay marked, so they are not started again.
    for (auto& [id, s] : sounding_) {
        if (s.done) continue;
        // The mixer may give a finished voice's channel to a newer voice, so a busy channel proves
        // nothing unless this voice still owns it.
        const bool owner = s.channel >= 0 ? channelOwner_[s.channel] == id : musicOwner_ == id;
        const bool busy = s.channel >= 0 ? Mix_Playing(s.channel) != 0 : Mix_PlayingMusic() != 0;
        if (!owner || !busy) s.done = true;
    }
    wanted_.clear();
    for (const AudioVoice& v : voices)
        wanted_[v.id] = true;
    // Unwanted voices are halted before new ones start, so their channels are free again for this
    // frame's sounds.
    for (auto it = sounding_.begin(); it != sounding_.end();) {
        if (wanted_.contains(it->first)) {
            ++it;
            continue;
        }
        Halt(it->first, it->second);
        it = sounding_.erase(it);
    }
    for (const AudioVoice& v : voices) {
        auto [it, added] = sounding_.try_emplace(v.id);
        // A voice is started only when its id is first seen. One that ended or failed keeps its
        // entry while it is still listed, which prevents a restart every frame.
        if (added) Start(v, it->second);
        if (!it->second.done) ApplyVolume(it->second, v.volume);
    }
}

void SdlAudioBackend::Start(const AudioVoice& voice, Sounding& out) {
    // Marked done up front so that each early return below leaves the voice as one that could not
    // start; success clears the mark.
    out.done = true;
    if (!voice.clip) return;
    if (voice.clip->isStreamed()) {
        _Mix_Music* music = MusicFor(voice.clip);
        // Starting music replaces what the stream was playing; the former owner is marked done at
        // the next Sync. A loop count of -1 repeats without end and 0 plays once.
        if (!music || Mix_PlayMusic(music, voice.loop ? -1 : 0) != 0) return;
        if (voice.time > 0) Mix_SetMusicPosition(voice.time);
        musicOwner_ = voice.id;
        out.channel = -1;
        out.done = false;
        return;
    }
    Mix_Chunk* chunk = ChunkFor(voice.clip, voice.pitch);
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, voice.loop ? -1 : 0);
    if (channel < 0 || channel >= CHANNELS) {
        if (!reportedBusy_) Log::Warning("All {} sound channels are busy: a sound is dropped", CHANNELS);
        // The warning is given once in the backend's life, not for each dropped sound.
        reportedBusy_ = true;
        return;
    }
    channelOwner_[channel] = voice.id;
    out.channel = channel;
    out.done = false;
}

void SdlAudioBackend::Halt(uint64_t id, const Sounding& s) {
    if (s.done) return;
    // The owner check keeps a voice from stopping a sound that has since taken over its output.
    if (s.channel >= 0 && channelOwner_[s.channel] == id) {
        Mix_HaltChannel(s.channel);
        channelOwner_[s.channel] = 0;
    } else if (s.channel < 0 && musicOwner_ == id) {
        Mix_HaltMusic();
        musicOwner_ = 0;
    }
}

void SdlAudioBackend::ApplyVolume(Sounding& s, float volume) {
    // A new voice holds volume -1, so its first gain is applied even when it is 0. That matters
    // because a mixer channel keeps the volume set for its previous sound.
    if (s.volume == volume) return;
    s.volume = volume;
    if (s.channel >= 0)
        Mix_Volume(s.channel, MixVolume(volume));
    else
        Mix_VolumeMusic(MixVolume(volume));
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClip* clip) {
    auto [it, added] = chunks_.try_emplace(clip->InstanceId(), nullptr);
    if (added) {
        // A failed load leaves the null entry in the cache, so the file is not read, nor the error
        // logged, again for this clip.
        it->second = Mix_LoadWAV(clip->path().c_str());
        if (!it->second)
            Log::Error("Can't decode audio clip \"{}\" ({}): {}", clip->Name(), clip->path(), Mix_GetError());
    }
    return it->second;
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClip* clip, float pitch) {
    const int hundredths = Hundredths(pitch);
    Mix_Chunk* plain = ChunkFor(clip);
    if (!plain || hundredths == 100) return plain;
    auto [it, added] = pitched_.try_emplace({clip->InstanceId(), hundredths}, nullptr);
    if (!added) return it->second;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The resampler takes 16-bit samples in native byte order; with another device format the clip
    // plays at its own pitch instead.
    if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS || channels <= 0) {
        // The placeholder has to go, or the next call would find null and the sound would be
        // dropped instead of played plain.
        pitched_.erase(it);
        return plain;
    }
    const std::span<const int16_t> samples(reinterpret_cast<const int16_t*>(plain->abuf),
                                           plain->alen / sizeof(int16_t));
    // Mix_LoadWAV has converted the clip to the device's format, so the device's channel count
    // describes how these samples interleave.
    const std::vector<int16_t> resampled = AudioResampler::ForPitch(samples, channels, hundredths / 100.0f);
    const size_t bytes = resampled.size() * sizeof(int16_t);
    // Both blocks come from SDL's allocator because Mix_FreeChunk releases them through it.
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    // At least one byte is requested, so a null result means failure even when there are no
    // samples.
    auto* buffer = static_cast<Uint8*>(SDL_malloc(std::max<size_t>(bytes, 1)));
    if (!chunk || !buffer) {
        SDL_free(chunk);
        SDL_free(buffer);
        pitched_.erase(it);
        return plain;
    }
    std::memcpy(buffer, resampled.data(), bytes);
    chunk->allocated = 1;  // Mix_FreeChunk frees the buffer with it
    chunk->abuf = buffer;
    chunk->alen = static_cast<Uint32>(bytes);
    chunk->volume = plain->volume;
    it->second = chunk;
    return chunk;
}

_Mix_Music* SdlAudioBackend::MusicFor(const AudioClip* clip) {
    auto [it, added] = music_.try_emplace(clip->InstanceId(), nullptr);
    if (added) {
        it->second = Mix_LoadMUS(clip->path().c_str());
        if (!it->second)
            Log::Error("Can't stream audio clip \"{}\" ({}): {}", clip->Name(), clip->path(), Mix_GetError());
    }
    return it->second;
}

int SdlAudioBackend::SoundingVoices() const {
    int n = 0;
    // Ownership is not cleared when a sound ends by itself, so the mixer is asked as well.
    for (int c = 0; c < CHANNELS; ++c)
        if (channelOwner_[c] && Mix_Playing(c)) ++n;
    if (musicOwner_ && Mix_PlayingMusic()) ++n;
    return n;
}

// Only looks in the caches and does not decode, so asking about an unplayed clip loads nothing.
long SdlAudioBackend::DecodedBytes(const AudioClip* clip, float pitch) const {
    const int hundredths = Hundredths(pitch);
    const Mix_Chunk* chunk = nullptr;
    if (hundredths == 100) {
        auto it = chunks_.find(clip->InstanceId());
        if (it != chunks_.end()) chunk = it->second;
    } else {
        auto it = pitched_.find({clip->InstanceId(), hundredths});
        if (it != pitched_.end()) chunk = it->second;
    }
    return chunk ? static_cast<long>(chunk->alen) : 0;
}

}  // namespace platform
