#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "player/units/IClimbableStairs.h"

#include <optional>
#include <vector>

class LandscapeZoneConfig;
class PlayerMovement;
class SoundEventConfig;
class StairsComponent;
class UnitMovementStatesController;
namespace platform {
class Collider;
class Transform;
}  // namespace platform

// Which end of the stairs a point is nearer, and the way over them from there.
struct StairInfoResult {
    LandscapeZoneConfig* DistantConfig = nullptr;  // exit zone of the end farther from the point
    LandscapeZoneConfig* ClosestConfig = nullptr;  // exit zone of the nearer end
    platform::Transform* ClosestAnchor = nullptr;  // the farther end, toward which one climbs
    platform::Vector3 MovementDirection{0};        // (0, 1, 0) to climb up, (0, -1, 0) to climb down

    StairInfoResult() = default;
    StairInfoResult(LandscapeZoneConfig* distantConfig, LandscapeZoneConfig* closestConfig, platform::Transform* anchor,
                    const platform::Vector3& direction)
        : DistantConfig(distantConfig),
          ClosestConfig(closestConfig),
          ClosestAnchor(anchor),
          MovementDirection(direction) {}
};

// The stairs of a stairs building or a staircase. A unit that walks into the trigger and may climb is switched to
// its climbing mode on them; one that may not yet waits in the trigger and starts once it may, one a frame. Two
// climbers do not collide while both are on; the climbers' ground rays pass through the stairs' triggers. Stairs
// without both ends log an error and carry no one. The player starting to climb plays the climb sound.
class Stairs : public platform::Component, public IClimbableStairs, public IClimbRayIgnored {
public:
    platform::Ref<platform::Transform> topTransform;
    platform::Ref<platform::Transform> bottomTransform;
    float offset = 0.5f;
    SoundEventConfig* climbSound = nullptr;  // as the player starts to climb

    template <class V>
    void Fields(V& v) {
        v("topTransform", topTransform);
        v("bottomTransform", bottomTransform);
        v("offset", offset);
        v("climbSound", climbSound);
    }

    platform::Transform* TopTransform() const { return topTransform.Get(); }
    platform::Transform* BottomTransform() const { return bottomTransform.Get(); }
    StairsComponent* TopStairsComponent();
    StairsComponent* BottomStairsComponent();
    // Both ends are there with their components.
    bool HasEnds();
    const std::vector<platform::Ref<UnitMovementStatesController>>& WaitingUnits() const { return botsMovements; }

    // None when either end forbids the zone change (or an end is missing). Equally near counts as the top.
    std::optional<StairInfoResult> GetStairInfoResult(const platform::Vector3& point);
    void StartClimb(PlayerMovement* unit);
    void ForbidChangeZone();

    platform::Vector3 TopPosition() const override;
    float StairSizeZ() const override { return stairSizeZ; }
    void ResetColliders() override;
    End BottomStairs() const override;
    End TopStairs() const override;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;

private:
    void BuildTrigger();

    float stairSizeZ = 0.5f;
    platform::Ref<StairsComponent> topStairs;
    platform::Ref<StairsComponent> bottomStairs;
    std::vector<platform::Ref<UnitMovementStatesController>> botsMovements;
    platform::Ref<platform::Collider> firstCollider;
    platform::Ref<platform::Collider> secondCollider;
};
