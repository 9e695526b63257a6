#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GroundItemController;
class InGameControllerBridge;
class ThingsPositionManager;
class UserUnit;
namespace platform {
class Collider;
class GameObject;
class VirtualCamera;
}  // namespace platform

// Below the course: a player who falls in is offered a restart; a bot is out of the race, its floor things go
// over to the player's kind.
class BridgeRaceDeathZone : public platform::Component {
public:
    platform::Ref<platform::VirtualCamera> virtualCamera;

    template <class V>
    void Fields(V& v) {
        v("virtualCamera", virtualCamera);
    }

    void Awake() override;
    void OnTriggerEnter(platform::Collider* other) override;

    void KillPlayer(UserUnit* unit);
    void KillBot(platform::GameObject* unit);

private:
    platform::Ref<InGameControllerBridge> inGameController;
    platform::Ref<ThingsPositionManager> thingsPositionManager;
    platform::Ref<GroundItemController> groundItemController;
};
