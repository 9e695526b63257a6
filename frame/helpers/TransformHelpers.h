#pragma once
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

namespace platform {
class Transform;
}

class TransformHelpers {
public:
    // A routine that turns the object toward targetDirection at rSpeed degrees a second of scaled time until its
    // forward direction is within 1 degree of it (no final snap). Ends early when the object goes.
    static platform::Routine RotateToDirection(platform::Transform* object, platform::Vector3 targetDirection,
                                               float rSpeed);
};
