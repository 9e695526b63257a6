/*
 * Intersects a camera's view ray with a horizontal plane to slide the camera or to find the point
 * it looks at. RaycastHorizontal does the plane test, and its callers turn a false result into
 * their own fallback.
 */
#include "frame/helpers/CameraExtensions.h"

#include "platform/core/Transform.h"

#include <cmath>

using platform::Ray;
using platform::Vector3;

bool CameraExtensions::RaycastHorizontal(const Ray& ray, float y, float& distance) {
    float vertical = ray.direction.y;
    // A ray nearly parallel to the plane would divide by almost zero; distance is left unwritten
    // here.
    if (std::abs(vertical) < 1e-6f) return false;
    // From height 10 with direction y -0.5 down to height 0: (0 - 10) / -0.5 = 20. A negative
    // value means the plane lies behind the origin.
    distance = (y - ray.origin.y) / vertical;
    return distance > 0;
}

Vector3 CameraExtensions::GetReposCameraPosition(const Vector3& cameraPosition, const Vector3& cameraForward,
                                                 const Vector3& newLookPosition) {
    Ray ray(cameraPosition, cameraForward);
    float distance = 0;
    if (!RaycastHorizontal(ray, newLookPosition.y, distance)) return cameraPosition;
    // Stepping back by the distance just measured along the same direction also keeps the camera's
    // height.
    return newLookPosition - ray.direction * distance;
}

void CameraExtensions::ReposCamera(platform::Transform* camera, const Vector3& newLookPosition) {
    if (!camera) return;
    Ray ray(camera->position(), camera->forward());
    float distance = 0;
    if (RaycastHorizontal(ray, newLookPosition.y, distance))
        camera->SetPosition(newLookPosition - ray.direction * distance);
}

Vector3 CameraExtensions::GetReposCameraPosition(const platform::Transform* camera, const Vector3& newLookPosition) {
    if (!camera) return Vector3(0);
    return GetReposCameraPosition(camera->position(), camera->forward(), newLookPosition);
}

Vector3 CameraExtensions::GetGroundCameraPosition(const platform::Transform* camera) {
    if (!camera) return Vector3(0);
    return GetGroundCameraPosition(Ray(camera->position(), camera->forward()));
}

Vector3 CameraExtensions::GetGroundCameraPosition(const Ray& ray) {
    float distance = 0;
    if (!RaycastHorizontal(ray, 0, distance)) return Vector3(0);
    return ray.GetPoint(distance);
}
