#pragma once
#include "frame/states/GameState.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/physics/CharacterController.h"

#include <vector>

class InGameControllerBridge;
namespace platform {
class CharacterController;
class Collider;
class GameObject;
class Transform;
}  // namespace platform

// The end of the course: the first racer inside ends the race; then the racers stand on the pedestals and the
// level-end panel pays the reward.
class BridgeRaceFinishZone : public platform::Component {
public:
    void OnDestroy() override;
    std::vector<platform::Ref<platform::Transform>> victoryPedestals;
    platform::Ref<platform::GameObject> finishCamera;

    template <class V>
    void Fields(V& v) {
        v("victoryPedestals", victoryPedestals);
        v("finishCamera", finishCamera);
    }

    void Awake() override;
    void OnTriggerEnter(platform::Collider* other) override;

    // Where the bots run to: the first pedestal, or the zone itself.
    platform::Transform* DestinationTransform() const { return destinationTransform.Get(); }
    void SetDestinationTransform(platform::Transform* t) { destinationTransform = t; }
    bool IsPlayerWin() const { return isPlayerWin; }
    platform::CharacterController* VictoriousController() const { return victoriousController.Get(); }

    static void PlaceToPedestal(platform::CharacterController* characterController, platform::Transform* pedestal,
                                int place);

private:
    void OnChangeInGameState(::GameState state);
    platform::Routine WaitAndMakeFinish();

    platform::Ref<platform::Transform> destinationTransform;
    platform::Ref<InGameControllerBridge> inGameController;
    bool isPlayerWin = true;
    platform::Ref<platform::CharacterController> victoriousController;
    platform::Subscription stateChanged_;
};
