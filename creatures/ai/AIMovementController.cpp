/*
 * Stores a goal and at each update turns it into a flat direction written to the character's
 * PlayerMovement. With direct input on, Update writes nothing, so the direction given through
 * DirectUpdate stands. Nothing here clears isMoving: at the goal the direction simply becomes
 * zero.
 */
#include "creatures/ai/AIMovementController.h"

#include "platform/core/Registration.h"
#include "platform/core/Transform.h"
#include "player/units/PlayerMovement.h"

#include <glm/glm.hpp>

BLOCKYARD_REGISTER(AIMovementController);

using platform::Vector3;

void AIMovementController::Initialize() {
    // Until this has run, SetInput has no movement to write to and does nothing.
    movementController = GetComponent<::PlayerMovement>();
}

void AIMovementController::Start() {
    Initialize();
}

void AIMovementController::SetDestinationPoint(const Vector3& point) {
    isMoving = true;
    destinationPoint = glm::length(point) > MAX_DESTINATION_LENGTH ? transform()->position() : point;
}

void AIMovementController::DirectUpdate(const Vector3& movementDirection) {
    SetInput(movementDirection);
}

void AIMovementController::SetInput(const Vector3& direction) {
    if (::PlayerMovement* movement = movementController.Get()) movement->SetInputDirection(direction);
}

Vector3 AIMovementController::HorizontalDirection(const Vector3& from, const Vector3& to) {
    Vector3 delta = to - from;
    delta.y = 0;
    float length = glm::length(delta);
    // From (0, 0, 0) to (3, 5, 4) the flat delta is (3, 0, 4), its length 5 and the result (0.6,
    // 0, 0.8). The threshold avoids dividing by a length near zero.
    return length > MIN_DIRECTION_LENGTH ? delta / length : Vector3(0);
}

float AIMovementController::HorizontalSqrDistance(const Vector3& a, const Vector3& b) {
    float dx = a.x - b.x;
    float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

void AIMovementController::Update() {
    if (useDirectInput) return;
    SetInput(isMoving ? HorizontalDirection(transform()->position(), destinationPoint) : Vector3(0));
}
