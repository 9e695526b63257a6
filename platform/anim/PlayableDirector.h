#pragma once
#include "platform/anim/TimelineAsset.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

#include <string>
#include <vector>

namespace platform {

// What the director does when its time reaches the timeline's duration.
enum class DirectorWrapMode { Hold, Loop, None };
template <>
struct EnumNames<DirectorWrapMode> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, DirectorWrapMode> values[] = {
        {"Hold", DirectorWrapMode::Hold}, {"Loop", DirectorWrapMode::Loop}, {"None", DirectorWrapMode::None}};
};

// The object a track drives, by the track's name.
struct DirectorBinding {
    std::string track;
    Ref<Object> target;
    template <class V>
    void Fields(V& v) {
        v("track", track);
        v("target", target);
    }
};

// Plays a timeline on scaled game time, advanced once a frame with the animators (AnimationSystem). Play makes the
// state Playing at once; the first processed frame is at the start time, later frames advance it. With the wrap
// mode None, reaching the duration ends playback: the state turns Paused and the time goes back to 0 in that frame.
class PlayableDirector : public Component {
public:
    TimelineAsset* playableAsset = nullptr;
    bool playOnAwake = true;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
    double initialTime = 0;
    std::vector<DirectorBinding> bindings;

    template <class V>
    void Fields(V& v) {
        v("playableAsset", playableAsset);
        v("playOnAwake", playOnAwake);
        v("extrapolationMode", extrapolationMode);
        v("initialTime", initialTime);
        v("bindings", bindings);
    }

    ~PlayableDirector() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Play();
    void Play(TimelineAsset* asset);
    void Stop();
    void Pause();
    void Resume();
    // Shows the current time without advancing it (no markers fire).
    void Evaluate();

    PlayState state() const { return state_; }
    bool IsPlaying() const { return state_ == PlayState::Playing; }
    double time() const { return time_; }
    // Jumps; markers between the old and the new time do not fire, nor one at the new time.
    void SetTime(double t);
    double duration() const { return playableAsset ? playableAsset->duration() : 0; }
    void SetPlayableAsset(TimelineAsset* asset);

    // Bindings may change while playing; clips see the new object from the next processed frame.
    void SetGenericBinding(const TrackAsset* track, Object* target);
    Object* GetGenericBinding(const TrackAsset* track) const;

    Event<PlayableDirector&> played;
    Event<PlayableDirector&> paused;
    Event<PlayableDirector&> stopped;
    Event<PlayableDirector&, Marker&> notified;

    // Engine use: advances a playing director by dt seconds.
    void Advance(double dt);
    int systemIndex_ = -1;

private:
    struct ClipRun {
        TrackAsset* track = nullptr;
        const TimelineClip* clip = nullptr;
        std::unique_ptr<PlayableBehaviour> behaviour;
        bool playing = false;
    };
    struct TrackRun {
        TrackAsset* track = nullptr;
        TrackRuntime runtime;
    };
    void BuildGraph();
    void EvaluateRange(double from, bool includeFrom, double to, double dt);
    void NotifyMarkers(TrackAsset& track, GameObject* receiver, double from, bool includeFrom, double to);
    Playable PlayableOf(const ClipRun& run) const;
    void PauseClips(std::vector<ClipRun>& clips);
    void ResolveAuthoredBindings();
    Object* BindingOf(const TrackAsset* track) const;

    PlayState state_ = PlayState::Paused;
    double time_ = 0;
    double evalFrom_ = 0;
    bool evalIncludeFrom_ = true;
    bool firstFrame_ = false;
    bool graphBuilt_ = false;
    uint64_t generation_ = 0;  // raised by every play, pause and stop; callbacks check it
    std::vector<ClipRun> clips_;
    std::vector<ClipRun> retired_;  // stopped while one of them was being called; freed after the frame
    int depth_ = 0;
    std::vector<TrackRun> tracks_;
    std::vector<std::pair<const TrackAsset*, Ref<Object>>> bound_;
    const TimelineAsset* boundFor_ = nullptr;
};

}  // namespace platform
