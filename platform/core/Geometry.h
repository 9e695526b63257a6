/*
 * Provides rays, axis-aligned boxes and planes as plain values. The distance that Plane::Raycast
 * yields goes into Ray::GetPoint to give the hit position, while Bounds stores centre and half
 * size and works out its corners on each call.
 */
#pragma once
#include "platform/core/Math.h"

#include <algorithm>

namespace platform {

struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};  // unit length
    Ray() = default;
    // A zero direction is kept as it is, since normalizing it would divide by zero; GetPoint then
    // stays at the origin.
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(glm::length(d) > 0 ? glm::normalize(d) : d) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// An axis-aligned box by centre and extents (half size).
struct Bounds {
    Vector3 center{0};
    Vector3 extents{0};
    Bounds() = default;
    // Takes the full size: a size of 4 is stored as extents of 2.
    Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& lo, const Vector3& hi) {
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
    // A default box is a point at the origin, so growing it to x = 4 gives 0 to 4, not 4 alone.
    void Encapsulate(const Vector3& p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }
    void Encapsulate(const Bounds& b) { SetMinMax(glm::min(min(), b.min()), glm::max(max(), b.max())); }
    bool Contains(const Vector3& p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    bool Intersects(const Bounds& b) const {
        Vector3 lo = min(), hi = max(), blo = b.min(), bhi = b.max();
        // Boxes that only touch at a face, edge or corner count as intersecting.
        return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z && hi.z >= blo.z;
    }
    Vector3 ClosestPoint(const Vector3& p) const { return glm::clamp(p, min(), max()); }
};

struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;  // the plane holds points p with dot(normal, p) + distance == 0
    Plane() = default;
    // Uses the normalized member, which is declared first and so set first. Normal (0, 2, 0)
    // through (0, 3, 0) gives distance -3.
    Plane(const Vector3& n, const Vector3& point) : normal(glm::normalize(n)), distance(-glm::dot(normal, point)) {}
    // Distance along the ray to the plane, if it hits in front of the origin.
    bool Raycast(const Ray& ray, float& enter) const {
        float denom = glm::dot(normal, ray.direction);
        if (std::abs(denom) < 1e-9f) return false;
        // With that plane, a ray from (0, 5, 0) pointing straight down gives -(5 - 3) / -1 = 2. A
        // plane behind the origin still writes its negative value to enter.
        enter = -(glm::dot(normal, ray.origin) + distance) / denom;
        return enter >= 0;
    }
};

}  // namespace platform
