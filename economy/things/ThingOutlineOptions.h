#pragma once
#include "economy/things/Outline.h"
#include "platform/core/Color.h"

// Authoring record of an outline's settings; nothing reads it while playing.
struct ThingOutlineOptions {
    platform::Color OutlineColor = platform::Color::White();
    Outline::Mode OutlineMode = Outline::Mode::OutlineAll;
    float OutlineWidth = 2;

    template <class V>
    void Fields(V& v) {
        v("OutlineColor", OutlineColor);
        v("OutlineMode", OutlineMode);
        v("OutlineWidth", OutlineWidth);
    }
};
