/*
 * Plays clip assets on a director's bound object. For each clip on the track it gathers the events
 * passed between two director times, and poses the child transforms when the new time lies inside
 * the clip. Events go out after the loop, when the poses are set.
 */
#include "platform/anim/AnimationTrack.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"

namespace platform {

BLOCKYARD_REGISTER(AnimationPlayableAsset);
BLOCKYARD_REGISTER(AnimationTrack);

void AnimationTrack::ProcessTrack(PlayableDirector&, Object* binding, TrackRuntime&, double from, bool includeFrom,
                                  double time) {
    GameObject* go = BoundGameObject(binding);
    if (!go) return;
    std::vector<const AnimationEvent*> events;
    for (const auto& c : clips) {
        auto* asset = dynamic_cast<AnimationPlayableAsset*>(c.asset.get());
        if (!asset || !asset->clip) continue;
        const ClipData& data = asset->clip->data;
        // Going from 1.9 to 2.1 enters a clip that starts at 2, so an event right at its start is
        // due.
        bool enteredNow = from < c.start;
        if (time >= c.start && from < c.end()) {
            double localFrom = c.ToLocalTime(enteredNow ? c.start : from);
            // A step past the end still collects the last events, but none beyond the end.
            double localTo = c.ToLocalTime(std::min(time, c.end()));
            data.CollectEvents(localFrom, localTo, includeFrom || enteredNow, events);
        }
        if (!c.Contains(time)) continue;
        double local = data.LocalTime(c.ToLocalTime(time));
        for (const auto& curve : data.curves) {
            Transform* t = curve.path.empty() ? go->transform() : go->transform()->Find(curve.path);
            if (t)
                ApplyProperty(*t, curve.property, data.SampleVector(curve, local), data.SampleRotation(curve, local));
        }
    }
    if (!events.empty()) SendAnimationEvents(*go, events);
}

}  // namespace platform
