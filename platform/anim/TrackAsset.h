#pragma once
#include "platform/anim/Marker.h"
#include "platform/anim/Playable.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// A clip on a track: [start, start + duration) of the timeline, its own time running from clipIn at timeScale.
struct TimelineClip {
    double start = 0;
    double duration = 0;
    double clipIn = 0;
    double timeScale = 1;
    std::string displayName;
    std::unique_ptr<PlayableAsset> asset;

    double end() const { return start + duration; }
    bool Contains(double time) const;
    double ToLocalTime(double time) const { return (time - start) * timeScale + clipIn; }
};

// What a director keeps per track while it plays.
struct TrackRuntime {
    bool savedActive = false;
    bool hasSaved = false;
};

// A track of a timeline: its clips and markers. Registered subclasses are the track types; the built-in ones act
// through the hooks, custom ones through their clips' behaviours.
class TrackAsset : public Object {
public:
    std::vector<TimelineClip> clips;
    std::vector<std::unique_ptr<Marker>> markers;

    const std::vector<TimelineClip>& GetClips() const { return clips; }
    const std::vector<std::unique_ptr<Marker>>& GetMarkers() const { return markers; }

    virtual void OnPlaybackStart(PlayableDirector& /*director*/, Object* /*binding*/, TrackRuntime& /*runtime*/) {}
    // Shows the track at `time`, playback having come from `from` (included when includeFrom).
    virtual void ProcessTrack(PlayableDirector& /*director*/, Object* /*binding*/, TrackRuntime& /*runtime*/,
                              double /*from*/, bool /*includeFrom*/, double /*time*/) {}
    virtual void OnPlaybackStop(PlayableDirector& /*director*/, Object* /*binding*/, TrackRuntime& /*runtime*/) {}
};

// A track of markers only (the timeline's own marker area is one).
class MarkerTrack : public TrackAsset {};

// The bound object as a game object: itself, or the object of a bound component.
GameObject* BoundGameObject(Object* binding);

}  // namespace platform
