#pragma once
#include "platform/core/Object.h"
#include "player/units/IClimbableStairs.h"
#include "player/units/PlayerMovementModuleBase.h"

#include <limits>
#include <vector>

namespace platform {
class GameObject;
}

// Climbing stairs straight up and down along world y, stepping off at either end along z, then handing the
// character back to walking in the zone of the end it left by. Gravity never acts here.
class VerticalCharacterMovementModule : public PlayerMovementModuleBase {
public:
    platform::Ref<IClimbableStairs> stairs;
    float previousMinDistance = std::numeric_limits<float>::infinity();
    float previousZPosition = std::numeric_limits<float>::quiet_NaN();
    float direction = 0;
    bool shouldExit = false;

    template <class V>
    void Fields(V& v) {
        v("rotationSpeed", rotationSpeed);
    }

    void Deactivate() override;
    void UpdateMovement(const platform::Vector3& customInput) override;
    // Faces world +z.
    void UpdateRotation(const platform::Vector3& customInput) override;

    void SetStairs(IClimbableStairs* newStairs) { stairs = newStairs; }
    void PrepareDefault();
    // (x, z, y): climbing becomes motion along z.
    static platform::Vector3 ConvertToHorizontalMovement(const platform::Vector3& v);
    static std::vector<platform::Vector3> GetRays(const platform::Vector3& position, float radius);
    // The nearest ground along the input from the origins, or +infinity.
    float GetMinDistance(const std::vector<platform::Vector3>& origins, const platform::Vector3& customInput) const;
    void Move(const platform::Vector3& customInput);
    void SelfDeactivate();
    static void TrySetLandscapeZoneConfig(platform::GameObject* unit, LandscapeZoneConfig* onExitLandscapeZone);

private:
    void Climb(const platform::Vector3& input, platform::Vector3& given);
    void Step(const platform::Vector3& input, platform::Vector3& given);
    void ClearClimbState();
};
