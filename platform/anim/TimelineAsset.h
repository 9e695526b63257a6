#pragma once
#include "platform/anim/TrackAsset.h"
#include "platform/core/FieldIO.h"
#include "platform/core/Resources.h"

#include <memory>
#include <vector>

namespace platform {

// A timeline authored as a data asset ("Timelines/Intro"):
//   {"type": "TimelineAsset", "fields": {
//      "duration": 10,                      (optional: the end of the last clip or marker)
//      "markers": [{"type": "ContinueMarker", "time": 3, "fields": {...}}],     (the timeline's own markers)
//      "tracks": [{"type": "ActivationTrack", "name": "Door", "fields": {...},
//                  "clips": [{"start": 0, "duration": 2, "clipIn": 0, "timeScale": 1, "displayName": "",
//                             "asset": {"type": "AnimationPlayableAsset", "fields": {...}}}],
//                  "markers": [...]}]}}
// Track, clip asset and marker types are registered types; "fields" are their authored fields.
class TimelineAsset final : public DataAsset {
public:
    template <class V>
    void Fields(V& v) {
        v("duration", authoredDuration_);
        v("markers", markersJson_);
        v("tracks", tracksJson_);
    }
    void OnLoaded() override;

    double duration() const { return duration_; }
    const std::vector<std::unique_ptr<TrackAsset>>& GetOutputTracks() const { return tracks_; }
    MarkerTrack* markerTrack() const { return markerTrack_.get(); }
    TrackAsset* FindTrack(std::string_view name) const;

private:
    std::unique_ptr<TrackAsset> ReadTrack(const Json& j, ReadContext& ctx);
    void ReadMarkers(const Json& list, TrackAsset& track, ReadContext& ctx);

    double authoredDuration_ = -1;
    Json markersJson_;
    Json tracksJson_;
    double duration_ = 0;
    std::vector<std::unique_ptr<TrackAsset>> tracks_;
    std::unique_ptr<MarkerTrack> markerTrack_ = std::make_unique<MarkerTrack>();
};

}  // namespace platform
