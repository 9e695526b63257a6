#pragma once

class TimeMarkerAsset;
namespace platform {
class PlayableDirector;
}

// Jumps of a playing timeline to a later marker of its own marker area.
class TimeLineExtensions {
public:
    // To the earliest continue marker after the current time; nothing without one.
    static void GoToNextContinueMarker(platform::PlayableDirector* director);
    // To the earliest time marker after the current time named by targetMarker; nothing without one.
    static void GoToTimeMarker(platform::PlayableDirector* director, const TimeMarkerAsset* targetMarker);
};
