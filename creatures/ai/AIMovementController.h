#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class PlayerMovement;

// Steers a character straight toward a point by writing its movement's input direction, as the joystick does for
// the player.
class AIMovementController : public platform::Component {
public:
    static constexpr float MAX_DESTINATION_LENGTH = 1e7f;
    static constexpr float MIN_DIRECTION_LENGTH = 1e-5f;

    virtual void Initialize();
    // A point farther than 1e7 from the origin holds the character where it stands.
    virtual void SetDestinationPoint(const platform::Vector3& point);
    const platform::Vector3& DestinationPoint() const { return destinationPoint; }
    bool IsMoving() const { return isMoving; }
    bool UseDirectInput() const { return useDirectInput; }
    void SetDirectInputState(bool state) { useDirectInput = state; }
    // Writes the direction unchanged.
    void DirectUpdate(const platform::Vector3& movementDirection);

    // The unit vector from one point toward another with y dropped, zero when they (nearly) meet.
    static platform::Vector3 HorizontalDirection(const platform::Vector3& from, const platform::Vector3& to);
    static float HorizontalSqrDistance(const platform::Vector3& a, const platform::Vector3& b);
    static float SqrDistance(const platform::Vector3& a, const platform::Vector3& b) {
        const platform::Vector3 d = a - b;
        return glm::dot(d, d);
    }

    void Start() override;
    void Update() override;

protected:
    ::PlayerMovement* Movement() const { return movementController.Get(); }
    void SetInput(const platform::Vector3& direction);

    platform::Vector3 destinationPoint{0};
    bool isMoving = false;
    bool useDirectInput = false;

private:
    platform::Ref<::PlayerMovement> movementController;
};
