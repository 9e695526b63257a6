#pragma once
#include "platform/ui/EventTrigger.h"

// The screen-wide pointer receiver behind the map's interface: presses on buttons never reach it, so they never
// move the camera.
class BackEventTrigger : public platform::EventTrigger {
public:
    template <class V>
    void Fields(V& v) {
        platform::EventTrigger::Fields(v);
    }
};
