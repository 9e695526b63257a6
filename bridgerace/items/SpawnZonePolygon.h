#pragma once
#include "platform/core/Component.h"
#include "world/mining/ISpawnZone.h"

#include <utility>

// Points of a grid of step `offset` through the object's position that lie inside an authored polygon (even-odd
// rule), at the object's height. Computed on the first request and kept.
class SpawnZonePolygon : public platform::Component, public ISpawnZone {
public:
    using Vector2 = platform::Vector2;
    using Vector3 = platform::Vector3;
    // (minimum, maximum) corners on the (x, z) plane.
    using Extremums = std::pair<Vector2, Vector2>;

    std::vector<Vector2> points;  // corners as (x, z) offsets from the object, in order around the polygon
    float offset = 2;
    std::vector<Vector3> spawnPoints;

    template <class V>
    void Fields(V& v) {
        v("points", points);
        v("offset", offset);
    }

    std::optional<std::vector<Vector3>> GetSpawnPoints() override;
    std::optional<std::vector<Vector3>> GenerateSpawnPoints();

    Vector3 RelativeTransformPointPosition(const Vector2& point) const;
    Vector3 Point2ToPoint3(const Vector2& point) const;
    static Extremums CalculateExtremums(const Extremums& extremum, const Vector2& point);
    // Grid ends anchored on the current point, reaching one step beyond the extreme (or the point itself when it
    // lies beyond the extreme already).
    float GetMinOffset(float currentPoint, float minPoint) const;
    float GetMaxOffset(float currentPoint, float maxPoint) const;
    Extremums GetOffsetedExtremums(const Extremums& extremums, const Vector2& middlePoint) const;
    // Even-odd crossing test over world corners given as (x, z).
    static bool IsPointInPolygon(const Vector2& point, const std::vector<Vector2>& polygon);
};
