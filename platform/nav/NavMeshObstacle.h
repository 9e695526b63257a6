#pragma once
#include "platform/core/Component.h"
#include "platform/core/FieldIO.h"
#include "platform/core/Math.h"

#include <DetourTileCache.h>

#include <vector>

namespace platform {

class NavMeshData;

enum class NavMeshObstacleShape { Capsule = 0, Box = 1 };

template <>
struct EnumNames<NavMeshObstacleShape> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, NavMeshObstacleShape> values[] = {
        {"Capsule", NavMeshObstacleShape::Capsule}, {"Box", NavMeshObstacleShape::Box}};
};

// A box (or an upright capsule) that, with carving on, cuts its footprint out of the navigation mesh while it is
// enabled, grown by the agent's radius. It follows its transform: turns about y, moves and scales. A capsule's
// radius is half the size's x, its height the size's y. Without carving it has no effect.
class NavMeshObstacle final : public Component {
public:
    NavMeshObstacleShape shape() const { return shape_; }
    void SetShape(NavMeshObstacleShape shape);
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& size);
    bool carving() const { return carving_; }
    void SetCarving(bool carving);

    template <class V>
    void Fields(V& v) {
        v("shape", shape_);
        v("center", center_);
        v("size", size_);
        v("carving", carving_);
    }

    void OnEnable() override;
    void OnDisable() override;

    // Navigation use: carves, re-carves after a move or change, or lifts the carving, as the state asks.
    void UpdateCarving(NavMeshData& data);
    void RemoveCarving(NavMeshData& data);
    // The mesh was baked anew: the old carving went with it.
    void ForgetCarving();

private:
    void Changed();

    NavMeshObstacleShape shape_ = NavMeshObstacleShape::Box;
    Vector3 center_{0, 0, 0};
    Vector3 size_{1, 1, 1};
    bool carving_ = false;

    std::vector<dtObstacleRef> parts_;
    bool carved_ = false;
    bool shapeDirty_ = false;
    uint64_t carvedVersion_ = 0;
};

}  // namespace platform
