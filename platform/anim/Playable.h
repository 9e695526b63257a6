#pragma once
#include "platform/core/Object.h"

#include <memory>

namespace platform {

class GameObject;
class PlayableDirector;
struct TimelineClip;

enum class PlayState { Paused, Playing };

// What a clip behaviour is told about the frame being processed.
struct FrameData {
    double deltaTime = 0;
    float weight = 1;
    PlayState effectivePlayState = PlayState::Playing;
};

// The running instance of one timeline clip, as its behaviour sees it.
struct Playable {
    PlayableDirector* director = nullptr;
    const TimelineClip* clip = nullptr;
    double time = 0;  // clip-local time
    double duration = 0;
    double GetTime() const { return time; }
    double GetDuration() const { return duration; }
};

// The playing instance of a timeline in a director.
struct PlayableGraph {
    PlayableDirector* director = nullptr;
};

// Run-time behaviour of a clip of a custom track, one per clip while its timeline plays. The director calls:
// OnGraphStart when playback starts; OnBehaviourPlay when the time enters the clip or playback resumes inside it;
// ProcessFrame every processed frame inside the clip, with the track's bound object; OnBehaviourPause when the time
// leaves the clip, or playback pauses or stops inside it (effective play state Paused); OnGraphStop and
// OnPlayableDestroy when playback stops or the director is destroyed.
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    virtual void OnGraphStart(const Playable& /*playable*/) {}
    virtual void OnGraphStop(const Playable& /*playable*/) {}
    virtual void OnBehaviourPlay(const Playable& /*playable*/, const FrameData& /*info*/) {}
    virtual void OnBehaviourPause(const Playable& /*playable*/, const FrameData& /*info*/) {}
    virtual void ProcessFrame(const Playable& /*playable*/, const FrameData& /*info*/, Object* /*playerData*/) {}
    virtual void OnPlayableDestroy(const Playable& /*playable*/) {}
};

// The authored asset of a clip; a registered subclass names the clip's type in timeline JSON and makes its
// behaviour. Its authored fields are read from the clip's "fields".
class PlayableAsset : public Object {
public:
    virtual std::unique_ptr<PlayableBehaviour> CreatePlayable(PlayableGraph& /*graph*/, GameObject* /*owner*/) {
        return nullptr;
    }
};

}  // namespace platform
