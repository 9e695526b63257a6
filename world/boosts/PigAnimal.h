#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class UnitMovementStatesController;
namespace platform {
class Animator;
class NavMeshAgent;
class Transform;
}  // namespace platform

// The riding-animal offer's pig: walks on the navigation mesh to the player or home and says when it arrived.
// While the player fights it keeps back near where it was last shown.
class PigAnimal : public platform::Component {
public:
    enum class PigState { Idle = 0, MoveToPlayer = 1, ReturnToDirt = 2, Chill = 3 };

    platform::Ref<platform::Animator> selfAnimator;
    platform::Ref<platform::NavMeshAgent> agent;
    float offsetRadius = 0.5f;
    float sqrDistanceToIgnore = 4;
    float sqrDistanceToShowAds = 8;

    template <class V>
    void Fields(V& v) {
        v("selfAnimator", selfAnimator);
        v("agent", agent);
        v("offsetRadius", offsetRadius);
        v("sqrDistanceToIgnore", sqrDistanceToIgnore);
        v("sqrDistanceToShowAds", sqrDistanceToShowAds);
    }

    platform::Event<> OnArriveTarget;

    void OnEnable() override;
    void Update() override;

    void SetPigState(PigState state);
    void CommonArriweLogic(PigState newState, platform::Transform* destination);
    void MoveToTarget();
    void AskArriwePlayer(platform::Transform* target);
    void AskReturnHome(platform::Transform* home);

    PigState State() const { return pigState; }

private:
    static constexpr float NAVMESH_DELAY = 0.5f;
    static constexpr float MOVING_SQR_SPEED = 0.6f;
    static constexpr float SQR_HOME_REACH = 0.2f;

    void SetAgentEnabled(bool on);
    // Counts down the path-update delay; true when a check is due.
    bool CheckDue(bool strictlyBelowZero);
    void UpdateMovingFlag();

    PigState pigState = PigState::Idle;
    platform::Ref<platform::Transform> destinationTarget;
    platform::Vector3 spawnPoint{0};
    platform::Ref<UnitMovementStatesController> statesController;
    float navmeshDelay = NAVMESH_DELAY;
    bool notifyOnArriwe = false;
};
