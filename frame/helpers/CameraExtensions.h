#pragma once
#include "platform/core/Geometry.h"
#include "platform/core/Math.h"

namespace platform {
class Transform;
}

// Moves a camera over a horizontal plane. The camera is given as its object's transform: its position and
// forward direction are the view ray.
class CameraExtensions {
public:
    // Moves the camera without turning it so that its view ray meets the horizontal plane through newLookPosition
    // at that point. Nothing for a missing camera or a ray that misses the plane.
    static void ReposCamera(platform::Transform* camera, const platform::Vector3& newLookPosition);
    // Where ReposCamera would move to: the camera's own position on a miss, zero for a missing camera.
    static platform::Vector3 GetReposCameraPosition(const platform::Transform* camera,
                                                    const platform::Vector3& newLookPosition);
    // Where the view ray meets the ground y = 0; zero for a missing camera or a miss.
    static platform::Vector3 GetGroundCameraPosition(const platform::Transform* camera);
    static platform::Vector3 GetGroundCameraPosition(const platform::Ray& ray);

    // The same on an explicit view ray (a camera's position and forward direction).
    static platform::Vector3 GetReposCameraPosition(const platform::Vector3& cameraPosition,
                                                    const platform::Vector3& cameraForward,
                                                    const platform::Vector3& newLookPosition);
    // Distance along the ray to the horizontal plane at height y, when it is hit at a positive distance.
    static bool RaycastHorizontal(const platform::Ray& ray, float y, float& distance);
};
