/*
 * Moves a timeline director forward to a marker on its marker track. Both entry points share one
 * search and differ only in the test a marker must pass: its type, or the asset it refers to. When
 * nothing matches, the director is left untouched.
 */
#include "ui/panels/timeline/TimeLineExtensions.h"

#include "platform/anim/PlayableDirector.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/anim/TrackAsset.h"
#include "platform/core/Registration.h"
#include "ui/panels/timeline/TimeMarker.h"

#include <functional>

BLOCKYARD_REGISTER(TimeMarkerAsset);
BLOCKYARD_REGISTER(ContinueMarker);
BLOCKYARD_REGISTER(TimeMarker);

namespace {

// Pauses, moves to the earliest later marker that matches and plays on; the first of equal times wins.
void JumpToNext(platform::PlayableDirector* director, const std::function<bool(const platform::Marker&)>& matches) {
    if (!director || !director->playableAsset || !director->playableAsset->markerTrack()) return;
    const double now = director->time();
    const platform::Marker* winner = nullptr;
    for (const auto& marker : director->playableAsset->markerTrack()->GetMarkers()) {
        // A marker at the current time is passed over, so a call made while standing on one moves
        // on to the next.
        if (!marker || marker->time <= now || !matches(*marker)) continue;
        // Markers may come in any order: at time 3 with markers at 9, 5 and 7, 9 is taken first, 5
        // replaces it and 7 loses.
        if (!winner || marker->time < winner->time) winner = marker.get();
    }
    if (!winner) return;
    director->Pause();
    director->SetTime(winner->time);
    director->Resume();
}

}  // namespace

void TimeLineExtensions::GoToNextContinueMarker(platform::PlayableDirector* director) {
    JumpToNext(director, [](const platform::Marker& m) { return dynamic_cast<const ContinueMarker*>(&m) != nullptr; });
}

void TimeLineExtensions::GoToTimeMarker(platform::PlayableDirector* director, const TimeMarkerAsset* targetMarker) {
    JumpToNext(director, [targetMarker](const platform::Marker& m) {
        auto* named = dynamic_cast<const TimeMarker*>(&m);
        // The null check keeps a null target from matching a marker without an asset.
        return named && named->MarkerAsset && named->MarkerAsset == targetMarker;
    });
}
