#pragma once
#include "platform/ui/UiRect.h"

// A world-anchored widget told where its layer placed it this frame, before the interface lays out.
class IAnchoredWidget {
public:
    virtual ~IAnchoredWidget() = default;
    // `area`: the layer's rectangle in its own space, the widget's local position being in the same space.
    virtual void OnPlaced(const platform::UiRect& area) = 0;
};
