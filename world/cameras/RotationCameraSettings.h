#pragma once
#include "platform/core/Math.h"
#include "platform/core/Resources.h"

// The tuning of a rotation camera: its orbit point, how fast it turns on its own and where on the screen, the
// pitch bounds and the turn per screen dragged.
class RotationCameraSettings : public platform::DataAsset {
public:
    platform::Vector3 rotationPoint{0};
    platform::Vector2 rotationSpeed{0};
    platform::Vector2 screenInnerEdge{0};
    platform::Vector2 screenOuterEdge{0};
    platform::Vector2 screenOffset{0};
    platform::Vector2 clampRotationX{0};
    platform::Vector2 manualModeSpeed{300, 300};

    template <class V>
    void Fields(V& v) {
        v("rotationPoint", rotationPoint);
        v("rotationSpeed", rotationSpeed);
        v("screenInnerEdge", screenInnerEdge);
        v("screenOuterEdge", screenOuterEdge);
        v("screenOffset", screenOffset);
        v("clampRotationX", clampRotationX);
        v("manualModeSpeed", manualModeSpeed);
    }
};
