#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

// Walks its object over the navigation mesh toward a destination: it speeds up at its acceleration to its speed,
// slows down on arrival, keeps clear of other agents and turns toward where it goes at its angular speed. It is
// placed on the mesh where it stands when enabled; disabling it takes it off and forgets the destination.
class NavMeshAgent final : public Component {
public:
    float speed() const { return speed_; }
    void SetSpeed(float speed);
    float angularSpeed() const { return angularSpeed_; }  // degrees a second
    void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
    float acceleration() const { return acceleration_; }
    void SetAcceleration(float acceleration);
    float radius() const { return radius_; }
    float height() const { return height_; }
    float baseOffset() const { return baseOffset_; }
    int areaMask() const { return areaMask_; }

    // False when the agent is disabled, off the mesh, or the destination is far from the mesh.
    bool SetDestination(const Vector3& target);
    Vector3 destination() const { return destination_; }
    void ResetPath();
    // Moves the agent to the mesh point nearest the position, keeping its destination; false when none is near.
    bool Warp(const Vector3& position);

    Vector3 velocity() const;
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    bool hasPath() const;
    bool pathPending() const;
    // Along the path's next corners to the destination (infinity while a path is pending).
    float remainingDistance() const;

    template <class V>
    void Fields(V& v) {
        v("speed", speed_);
        v("angularSpeed", angularSpeed_);
        v("acceleration", acceleration_);
        v("radius", radius_);
        v("height", height_);
        v("baseOffset", baseOffset_);
        v("areaMask", areaMask_);
    }

    void OnEnable() override;
    void OnDisable() override;

    // Navigation use.
    int crowdIndex_ = -1;
    bool hasDestination_ = false;
    Vector3 lastPosition_{0, 0, 0};  // where the agent last put its object
    bool placeWarned_ = false;

private:
    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float acceleration_ = 8.0f;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float baseOffset_ = 0.0f;
    int areaMask_ = -1;
    Vector3 destination_{0, 0, 0};
};

}  // namespace platform
