/*
 * Declares a track that drives an object's active flag, and the text names of its end states. The
 * end state is a field of the track itself, while the flag recorded at the start goes into the
 * TrackRuntime passed to each call.
 */
#pragma once
#include "platform/anim/TrackAsset.h"
#include "platform/core/FieldIO.h"

namespace platform {

// Keeps the bound object active while the time is inside one of its clips and inactive outside them.
class ActivationTrack final : public TrackAsset {
public:
    enum class PostPlaybackState { Active, Inactive, Revert, LeaveAsIs };
    // The default keeps whatever the last ProcessTrack call set.
    PostPlaybackState postPlaybackState = PostPlaybackState::LeaveAsIs;

    template <class V>
    void Fields(V& v) {
        v("postPlaybackState", postPlaybackState);
    }

    void OnPlaybackStart(PlayableDirector& director, Object* binding, TrackRuntime& runtime) override;
    void ProcessTrack(PlayableDirector& director, Object* binding, TrackRuntime& runtime, double from, bool includeFrom,
                      double time) override;
    void OnPlaybackStop(PlayableDirector& director, Object* binding, TrackRuntime& runtime) override;
};

template <>
struct EnumNames<ActivationTrack::PostPlaybackState> {
    static constexpr bool defined = true;
    using S = ActivationTrack::PostPlaybackState;
    // Pairs each enumerator with its text name; a new end state needs a row here as well as a case
    // in OnPlaybackStop.
    static constexpr std::pair<const char*, S> values[] = {
        {"Active", S::Active}, {"Inactive", S::Inactive}, {"Revert", S::Revert}, {"LeaveAsIs", S::LeaveAsIs}};
};

}  // namespace platform
