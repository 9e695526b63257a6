/*
 * Turns an object toward a direction over several frames. The target rotation is computed once at
 * the start, then each frame takes one limited step, so at 90 degrees a second a 0.02 second frame
 * turns at most 1.8 degrees.
 */
#include "frame/helpers/TransformHelpers.h"

#include "frame/helpers/MathHelper.h"
#include "frame/helpers/QuaternionExtensions.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace {

platform::Routine Turn(platform::Ref<platform::Transform> object, platform::Vector3 targetDirection, float rSpeed) {
    platform::Quaternion target = platform::LookRotation(targetDirection, platform::Vectors::up);
    while (object && MathHelper::Angle(object->forward(), targetDirection) > 1.0f) {
        co_await platform::NextFrame{};
        // The object may have gone during the wait, so it is tested again before use.
        if (!object) co_return;
        object->SetRotation(
            QuaternionExtensions::RotateTowards(object->rotation(), target, rSpeed * platform::Time::deltaTime()));
    }
}

}  // namespace

platform::Routine TransformHelpers::RotateToDirection(platform::Transform* object, platform::Vector3 targetDirection,
                                                      float rSpeed) {
    return Turn(platform::Ref<platform::Transform>(object), targetDirection, rSpeed);
}
