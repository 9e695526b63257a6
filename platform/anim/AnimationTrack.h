#pragma once
#include "platform/anim/AnimationClip.h"
#include "platform/anim/TrackAsset.h"

namespace platform {

// The clip asset of an animation track: an animation clip asset by name.
class AnimationPlayableAsset final : public PlayableAsset {
public:
    AnimationClip* clip = nullptr;
    template <class V>
    void Fields(V& v) {
        v("clip", clip);
    }
};

// Poses the bound object's parts from the clip under the time (over what its animator set this frame) and sends
// the clip's animation events to the bound object.
class AnimationTrack final : public TrackAsset {
public:
    void ProcessTrack(PlayableDirector& director, Object* binding, TrackRuntime& runtime, double from, bool includeFrom,
                      double time) override;
};

}  // namespace platform
