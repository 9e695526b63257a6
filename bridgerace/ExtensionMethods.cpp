/*
 * Converts between 3D points and ground-plane pairs, whose second number is z.
 */
#include "bridgerace/ExtensionMethods.h"

platform::Vector2 ExtensionMethods::ToXZ(const platform::Vector3& q, const platform::Vector3& position) {
    // Compares the squared length, so a position shorter than 0.00001 counts as zero.
    if (glm::dot(position, position) < 1e-10f) return {q.x, q.z};
    return {q.x - position.x, q.z - position.z};
}

platform::Vector3 ExtensionMethods::ToVector3(const platform::Vector2& r, const platform::Vector3& position) {
    // The height comes from `position`, as the pair has none.
    return {r.x + position.x, position.y, r.y + position.z};
}
