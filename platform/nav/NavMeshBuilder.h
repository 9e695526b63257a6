#pragma once
#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/nav/NavMeshBuildSource.h"
#include "platform/nav/NavMeshData.h"

#include <memory>
#include <vector>

namespace platform {

// Bakes walkable boxes into a tiled navigation mesh whose tiles stay in a tile cache for carving.
class NavMeshBuilder {
public:
    // Null when there is nothing to bake or the bake fails (logged).
    static std::unique_ptr<NavMeshData> Build(const std::vector<NavMeshBuildSource>& sources,
                                              const NavMeshBuildSettings& settings);
    // A box given in an object's local space (centre and size) placed by its local-to-world matrix.
    static NavMeshBuildSource BoxSource(const Matrix4& localToWorld, const Vector3& center, const Vector3& size,
                                        int area);

private:
    static std::unique_ptr<NavMeshData> BuildFrom(const std::vector<NavMeshBuildSource>& sources,
                                                  const NavMeshBuildSettings& settings);
};

}  // namespace platform
