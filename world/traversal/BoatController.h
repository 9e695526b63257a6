#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/nav/NavMeshHit.h"
#include "player/units/IMountableBoat.h"

#include <vector>

class LandscapeZoneConfig;
class PlayerMovement;
class UserUnit;
class VehiclesMountButton;
namespace platform {
class Collider;
class GameObject;
class Template;
}  // namespace platform

// The boat of a boat building: a mount button over it while the player stands close, sailing once pressed, and
// landing on a near shore when the player lets go of the controls. The shores are the obstacles between water and
// land it may land at; the zone above the shore landed at becomes the player's.
class BoatController : public platform::Component, public IMountableBoat {
public:
    static constexpr float COOL_DOWN = 0.25f;

    platform::Template* mountPrefab = nullptr;
    platform::Ref<platform::Collider> selfCollider;
    platform::Ref<platform::GameObject> objectVisual;
    int waterObstacleLayer = 0;
    float minDistanceToLandOut = 2.5f;
    platform::Template* animationMovementModule = nullptr;
    std::vector<platform::Ref<platform::Collider>> shores;

    template <class V>
    void Fields(V& v) {
        v("mountPrefab", mountPrefab);
        v("selfCollider", selfCollider);
        v("objectVisual", objectVisual);
        v("waterObstacleLayer", waterObstacleLayer);
        v("minDistanceToLandOut", minDistanceToLandOut);
        v("AnimationMovementModule", animationMovementModule);
        v("shores", shores);
    }

    void Start() override;
    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;
    void OnDestroy() override;

    void Mount();
    void TryUnmount(const platform::Vector3& playerPosition) override;
    void Unmount(const platform::Vector3& unitPosition);
    void Activate();
    void Deactivate();
    CharacterAnimatorBoatModule* AnimationMovementModule() const override { return nullptr; }

    bool IsMounted() const { return isMounted; }
    // A boat without a shore takes nobody.
    bool Inert() const { return inert; }
    VehiclesMountButton* MountButton() const { return mountButton.Get(); }
    const platform::Vector3& BoatStartPosition() const { return boatStartPosition; }
    // The zones of the land behind the shores, each once.
    std::vector<LandscapeZoneConfig*> ShoreZones() const;
    // Sailing leads from the one shore's zone to the other's.
    bool Joins(LandscapeZoneConfig* from, LandscapeZoneConfig* to) const;

private:
    static platform::Routine WaitAndTeleport(platform::Ref<PlayerMovement> unit, platform::Vector3 position);
    // Where a downward cast from above the boat last meets something that is not a shore obstacle.
    bool GroundBelow(platform::Vector3& point) const;
    PlayerMovement* Movement() const;
    void ShowButton();
    void Land(const platform::Vector3& at, platform::Collider* shore);

    platform::Ref<VehiclesMountButton> mountButton;
    bool isMounted = false;
    bool inert = false;
    platform::Ref<UserUnit> lastUnit;
    platform::Vector3 boatStartPosition{0};
    platform::NavMeshHit navmeshHit;
    float nextAllowMountTime = 0;
};
