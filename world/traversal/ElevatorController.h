#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class Building;
class ElevatorTriggerZone;
class SoundEventConfig;
class UserUnit;
namespace platform {
class Transform;
}

// The elevator of an elevator building, paired with an exit elevator in another zone. The player stepping into
// the entry zone is held and rides the cabin while the screen fades out; behind the fade he is handed to the exit
// cabin, placed some way below (or above) its rest position, put in the exit building's zone, and carried to the
// rest position, where he is let go. The ride plays its sound as it starts. A new ride waits half a second after one
// ends.
class ElevatorController : public platform::Component {
public:
    // Every elevator holds the player under this token, so that the exit releases what the entry set.
    static constexpr const char* LOCK_TOKEN = "Elevator_Lock";
    static constexpr float NEXT_ENTER_DELAY = 0.5f;

    platform::Ref<ElevatorController> exitElevator;
    platform::Ref<ElevatorTriggerZone> elevatorEnterZone;
    bool moveToUp = false;
    platform::Ref<platform::Transform> movablePart;
    float movingSpeed = 3;
    float fadeTime = 1;
    SoundEventConfig* rideSound = nullptr;  // as the ride starts

    template <class V>
    void Fields(V& v) {
        v("exitElevator", exitElevator);
        v("elevatorEnterZone", elevatorEnterZone);
        v("moveToUp", moveToUp);
        v("movablePart", movablePart);
        v("movingSpeed", movingSpeed);
        v("fadeTime", fadeTime);
        v("rideSound", rideSound);
    }

    ElevatorController* ExitElevator() const { return exitElevator.Get(); }
    bool MoveToUp() const { return rideUp; }
    void SetMoveToUp(bool value) { rideUp = value; }
    ::Building* Building();
    bool IsMoving() const { return isMoving; }
    UserUnit* ActiveUnit() const { return activeUnit.Get(); }
    const platform::Vector3& StartPoint() const { return startPoint; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnUnitEnter(UserUnit* unit);
    void MoveForcefully(UserUnit* newUnit, bool toUp);
    // Ends this elevator's part of the ride and hands the rider to the exit elevator.
    void TeleportUnit();

private:
    void Hold(UserUnit* unit, bool held);
    void Release();

    platform::Vector3 startPoint{0};
    bool isMoving = false;
    platform::Ref<UserUnit> activeUnit;
    bool moveToDestinationPoint = false;
    float delayToNextEnter = 0;
    bool rideUp = false;
    platform::Ref<::Building> building;
    bool buildingLooked = false;
    platform::Subscription enterSubscription;
};
