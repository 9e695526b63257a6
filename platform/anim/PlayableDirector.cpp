/*
 * Runs a timeline: keeps the current time and drives clip behaviours, tracks and markers from it.
 * Play builds a run entry for each clip and track, Advance moves the time and hands the covered
 * range to EvaluateRange, and Stop takes the entries down. Callbacks may call back into the
 * director, so starting, pausing, resuming or stopping raises generation_, and loops that remember
 * an older value quit. depth_ counts nested work, so a behaviour stopped from inside a callback is
 * kept until that work has unwound.
 */
#include "platform/anim/PlayableDirector.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"

#include <cmath>

namespace platform {

BLOCKYARD_REGISTER(PlayableDirector);

namespace {
// Absorbs rounding in summed frame steps: a time this close to the end counts as having reached
// it, and markers at a range edge are compared with the same tolerance.
constexpr double kDirectorTimeEpsilon = 1e-9;

struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};
}  // namespace

PlayableDirector::~PlayableDirector() {
    // CurrentOrNull lets a director be destroyed when there is no engine any more.
    if (systemIndex_ >= 0)
        if (Engine* e = Engine::CurrentOrNull())
            if (auto* s = e->GetSystem<AnimationSystem>()) s->Remove(this);
}

void PlayableDirector::Awake() {
    if (playOnAwake && playableAsset) Play();
}

void PlayableDirector::OnEnable() {
    Engine::Current().GetOrAddSystem<AnimationSystem>().Add(this);
}

void PlayableDirector::OnDisable() {
    if (auto* s = Engine::Current().GetSystem<AnimationSystem>()) s->Remove(this);
}

void PlayableDirector::OnDestroy() {
    Stop();
}

void PlayableDirector::SetPlayableAsset(TimelineAsset* asset) {
    // Keeping the same timeline does not stop it, so Play(asset) with the current one resumes a
    // paused graph instead of restarting it.
    if (asset == playableAsset) return;
    // Must come before the swap, because the clip and track runs point into the old timeline.
    Stop();
    playableAsset = asset;
}

void PlayableDirector::Play(TimelineAsset* asset) {
    SetPlayableAsset(asset);
    Play();
}

void PlayableDirector::Play() {
    if (!playableAsset) {
        Log::Warning("PlayableDirector on \"{}\" has no timeline to play", gameObject()->Name());
        return;
    }
    // An existing graph continues from its current time, without a rebuild or a played event.
    if (graphBuilt_) {
        Resume();
        return;
    }
    ++generation_;
    time_ = initialTime;
    evalFrom_ = time_;
    // Lets a marker exactly at the start fire. With initialTime 2 and steps of 0.1, the first
    // frame covers 2 to 2 and the second 2 to 2.1.
    evalIncludeFrom_ = true;
    firstFrame_ = true;
    state_ = PlayState::Playing;
    BuildGraph();
    played.Raise(*this);
}

void PlayableDirector::ResolveAuthoredBindings() {
    // Runs once per timeline, so targets set through SetGenericBinding survive a stop and replay.
    if (boundFor_ == playableAsset) return;
    boundFor_ = playableAsset;
    bound_.clear();
    if (!playableAsset) return;
    for (const auto& b : bindings) {
        TrackAsset* track = playableAsset->FindTrack(b.track);
        if (!track) {
            Log::Warning("PlayableDirector on \"{}\": the timeline has no track \"{}\" to bind", gameObject()->Name(),
                         b.track);
            continue;
        }
        bound_.emplace_back(track, b.target);
    }
}

void PlayableDirector::BuildGraph() {
    ResolveAuthoredBindings();
    DepthGuard guard(depth_);
    uint64_t generation = generation_;
    graphBuilt_ = true;
    clips_.clear();
    tracks_.clear();
    PlayableGraph graph{this};
    for (const auto& t : playableAsset->GetOutputTracks()) {
        tracks_.push_back({t.get(), {}});
        for (const auto& c : t->clips) {
            ClipRun run;
            run.track = t.get();
            // Points into the track's own clips vector, which must not be resized while the graph
            // exists.
            run.clip = &c;
            if (c.asset) run.behaviour = c.asset->CreatePlayable(graph, gameObject());
            clips_.push_back(std::move(run));
        }
    }
    for (auto& t : tracks_)
        t.track->OnPlaybackStart(*this, BindingOf(t.track), t.runtime);
    for (size_t i = 0; i < clips_.size() && generation == generation_; ++i)
        if (clips_[i].behaviour) clips_[i].behaviour->OnGraphStart(PlayableOf(clips_[i]));
}

Playable PlayableDirector::PlayableOf(const ClipRun& run) const {
    Playable p;
    p.director = const_cast<PlayableDirector*>(this);
    p.clip = run.clip;
    // The clamp keeps the clip time from going negative, for instance after Stop has set time_
    // back to 0.
    p.time = std::max(0.0, run.clip->ToLocalTime(time_));
    p.duration = run.clip->duration;
    return p;
}

void PlayableDirector::PauseClips(std::vector<ClipRun>& clips) {
    FrameData info;
    info.effectivePlayState = PlayState::Paused;
    for (auto& c : clips) {
        if (!c.playing) continue;
        c.playing = false;
        if (c.behaviour) c.behaviour->OnBehaviourPause(PlayableOf(c), info);
    }
}

void PlayableDirector::Stop() {
    if (!graphBuilt_) {
        time_ = 0;
        return;
    }
    DepthGuard guard(depth_);
    ++generation_;
    // The runs move to locals and the graph is marked gone before any callback, so a nested Stop
    // returns early and the loops below walk vectors that callbacks cannot reach.
    std::vector<ClipRun> clips = std::move(clips_);
    std::vector<TrackRun> tracks = std::move(tracks_);
    clips_.clear();
    tracks_.clear();
    graphBuilt_ = false;
    state_ = PlayState::Paused;
    // Comes before the time is reset, so OnBehaviourPause still sees where playback stopped.
    PauseClips(clips);
    time_ = 0;
    for (auto& c : clips)
        if (c.behaviour) {
            c.behaviour->OnGraphStop(PlayableOf(c));
            c.behaviour->OnPlayableDestroy(PlayableOf(c));
        }
    for (auto& t : tracks)
        t.track->OnPlaybackStop(*this, BindingOf(t.track), t.runtime);
    // This call's own guard accounts for a depth of 1. Anything above means a behaviour may still
    // be running further up the stack, for instance a ProcessFrame that called Stop, so the
    // behaviours must outlive this function.
    if (depth_ > 1)
        for (auto& c : clips)
            retired_.push_back(std::move(c));
    stopped.Raise(*this);
}

void PlayableDirector::Pause() {
    if (state_ != PlayState::Playing) return;
    DepthGuard guard(depth_);
    // Makes an EvaluateRange further up the stack skip the rest of its frame.
    ++generation_;
    state_ = PlayState::Paused;
    PauseClips(clips_);
    paused.Raise(*this);
}

void PlayableDirector::Resume() {
    if (!graphBuilt_ || state_ == PlayState::Playing) return;
    ++generation_;
    // Pause cleared the playing flags, so the next Advance calls OnBehaviourPlay again for the
    // clips under the current time.
    state_ = PlayState::Playing;
}

void PlayableDirector::SetTime(double t) {
    // A time past the end is kept as it is; the next Advance applies the wrap mode to it.
    time_ = std::max(0.0, t);
    evalFrom_ = time_;
    evalIncludeFrom_ = false;
}

void PlayableDirector::Evaluate() {
    if (!graphBuilt_) return;
    EvaluateRange(time_, false, time_, 0);
}

void PlayableDirector::SetGenericBinding(const TrackAsset* track, Object* target) {
    // Without this, a later first resolve would clear bound_ and lose the target set here.
    ResolveAuthoredBindings();
    for (auto& [t, ref] : bound_)
        if (t == track) {
            ref = target;
            return;
        }
    bound_.emplace_back(track, Ref<Object>(target));
}

Object* PlayableDirector::GetGenericBinding(const TrackAsset* track) const {
    const_cast<PlayableDirector*>(this)->ResolveAuthoredBindings();
    return BindingOf(track);
}

Object* PlayableDirector::BindingOf(const TrackAsset* track) const {
    for (const auto& [t, ref] : bound_)
        if (t == track) return ref.Get();
    return nullptr;
}

void PlayableDirector::Advance(double dt) {
    if (depth_ == 0) retired_.clear();
    if (state_ != PlayState::Playing || !graphBuilt_) return;
    if (firstFrame_)
        firstFrame_ = false;
    else
        time_ += dt;
    double end = duration();
    if (time_ + kDirectorTimeEpsilon < end) {
        EvaluateRange(evalFrom_, evalIncludeFrom_, time_, dt);
    } else if (extrapolationMode == DirectorWrapMode::Hold) {
        // The state stays Playing and the end is evaluated each frame, but the range is then
        // empty, so markers do not repeat.
        time_ = end;
        EvaluateRange(evalFrom_, evalIncludeFrom_, end, dt);
    } else if (extrapolationMode == DirectorWrapMode::Loop && end > 0) {
        // With an end of 4 and a time of 4.3, the first range runs up to 4 and the second from 0
        // to 0.3, start included. The second passes a dt of 0 because the first already reported
        // the whole step.
        double wrapped = std::fmod(time_, end);
        uint64_t generation = generation_;
        time_ = end;
        EvaluateRange(evalFrom_, evalIncludeFrom_, end, dt);
        if (generation == generation_) {
            time_ = wrapped;
            EvaluateRange(0, true, wrapped, 0);
        }
    } else {
        uint64_t generation = generation_;
        time_ = end;
        EvaluateRange(evalFrom_, evalIncludeFrom_, end, dt);
        // If a callback has already stopped, paused or restarted playback, stopping here would
        // override its choice.
        if (generation == generation_) Stop();
    }
    if (depth_ == 0) retired_.clear();
}

void PlayableDirector::EvaluateRange(double from, bool includeFrom, double to, double dt) {
    DepthGuard guard(depth_);
    uint64_t generation = generation_;
    Ref<PlayableDirector> self(this);
    // self is tested first, because generation_ cannot be read once a callback has destroyed the
    // director.
    auto live = [&] { return self && generation == generation_; };
    // Stored before any callback runs, so that a SetTime made by one is not overwritten.
    evalFrom_ = to;
    evalIncludeFrom_ = false;
    FrameData info;
    info.deltaTime = dt;
    // Clips that end hand back before the ones that begin take over.
    FrameData pausedInfo;
    pausedInfo.effectivePlayState = PlayState::Paused;
    for (size_t i = 0; i < clips_.size() && live(); ++i) {
        ClipRun& c = clips_[i];
        if (c.playing && !c.clip->Contains(to)) {
            // Cleared before the callback, so a Stop made inside it does not pause this clip a
            // second time.
            c.playing = false;
            if (c.behaviour) c.behaviour->OnBehaviourPause(PlayableOf(c), pausedInfo);
        }
    }
    for (size_t i = 0; i < clips_.size() && live(); ++i) {
        ClipRun& c = clips_[i];
        if (!c.clip->Contains(to)) continue;
        if (!c.playing) {
            c.playing = true;
            if (c.behaviour) c.behaviour->OnBehaviourPlay(PlayableOf(c), info);
        }
        // live() has to be tested before c is touched: OnBehaviourPlay may have stopped the
        // director, and c would then refer to a freed run.
        if (live() && c.behaviour) c.behaviour->ProcessFrame(PlayableOf(c), info, BindingOf(c.track));
    }
    for (size_t i = 0; i < tracks_.size() && live(); ++i)
        tracks_[i].track->ProcessTrack(*this, BindingOf(tracks_[i].track), tracks_[i].runtime, from, includeFrom, to);
    if (!live() || !playableAsset) return;
    // Markers last, so a marker that pauses or jumps sees this frame's state.
    TimelineAsset* asset = playableAsset;
    NotifyMarkers(*asset->markerTrack(), gameObject(), from, includeFrom, to);
    for (size_t i = 0; i < asset->GetOutputTracks().size() && live(); ++i) {
        TrackAsset& t = *asset->GetOutputTracks()[i];
        NotifyMarkers(t, BoundGameObject(BindingOf(&t)), from, includeFrom, to);
    }
}

void PlayableDirector::NotifyMarkers(TrackAsset& track, GameObject* receiver, double from, bool includeFrom,
                                     double to) {
    if (track.markers.empty()) return;
    uint64_t generation = generation_;
    Ref<PlayableDirector> self(this);
    Ref<GameObject> receiverAlive(receiver);
    for (const auto& m : track.markers) {
        if (!self || generation != generation_) return;
        // Leaving out the start keeps adjoining ranges from firing a marker twice: one at 1.1
        // fires in the range 1 to 1.1, not in 1.1 to 1.2.
        bool after = includeFrom ? m->time >= from - kDirectorTimeEpsilon : m->time > from + kDirectorTimeEpsilon;
        if (!after || m->time > to + kDirectorTimeEpsilon) continue;
        notified.Raise(*this, *m);
        // Covers a track with no bound object as well as a receiver destroyed by a listener;
        // listeners of notified still hear the remaining markers.
        if (!receiverAlive) continue;
        for (auto* r : receiver->GetComponents<Component>()) {
            if (!self || generation != generation_) return;
            if (auto* n = dynamic_cast<INotificationReceiver*>(r)) n->OnNotify(*this, *m);
        }
    }
}

}  // namespace platform
