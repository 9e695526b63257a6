#pragma once
#include "platform/core/Object.h"

namespace platform {

class PlayableDirector;

// A point of a timeline; registered subclasses are the marker types, read from "markers" in timeline JSON.
class Marker : public Object {
public:
    double time = 0;
};

// Components that hear markers: those of a track's bound object for the track's markers, those of the director's
// object for the timeline's own markers.
class INotificationReceiver {
public:
    virtual ~INotificationReceiver() = default;
    virtual void OnNotify(PlayableDirector& origin, Marker& marker) = 0;
};

}  // namespace platform
