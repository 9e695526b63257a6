#pragma once
#include "platform/anim/Marker.h"
#include "ui/panels/timeline/TimeMarkerAsset.h"

// A point of a cutscene where a paused timeline continues.
class ContinueMarker : public platform::Marker {
public:
    template <class V>
    void Fields(V&) {}
};

// A named point of a timeline.
class TimeMarker : public platform::Marker {
public:
    TimeMarkerAsset* MarkerAsset = nullptr;

    template <class V>
    void Fields(V& v) {
        v("MarkerAsset", MarkerAsset);
    }
};
