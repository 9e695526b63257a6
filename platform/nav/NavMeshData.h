#pragma once
#include "platform/core/Geometry.h"
#include "platform/core/Math.h"
#include "platform/nav/NavMeshBuildSettings.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <memory>
#include <vector>

namespace platform {

// Areas 0 to 15 can be baked; area 1 ("Not Walkable") is solid but never walked on.
inline constexpr int kNavMeshAreaCount = 16;
inline constexpr int kNotWalkableArea = 1;

// A baked navigation mesh: tiles kept as layers in a tile cache, so box obstacles can carve them at run time.
class NavMeshData {
public:
    NavMeshData(const NavMeshBuildSettings& settings, const Vector3& origin, int tilesX, int tilesZ);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    bool Valid() const { return valid_; }
    const NavMeshBuildSettings& Settings() const { return settings_; }
    dtNavMesh* Mesh() const { return mesh_; }
    dtNavMeshQuery* Query() const { return query_; }
    dtTileCache* Cache() const { return cache_; }
    dtTileCacheCompressor* Compressor();
    int TilesX() const { return tilesX_; }
    int TilesZ() const { return tilesZ_; }
    float TileWorldSize() const { return settings_.tileSize * settings_.cellSize; }
    const Vector3& Origin() const { return origin_; }
    // The baked geometry's bounds: no query needs to look beyond them.
    const Bounds& WorldBounds() const { return bounds_; }
    void SetWorldBounds(const Bounds& bounds) { bounds_ = bounds; }

    // Carves an upright box turned by yaw about y; large boxes are split along tile edges. Returns the parts.
    std::vector<dtObstacleRef> AddBoxObstacle(const Vector3& center, const Vector3& halfExtents, float yawRadians);
    std::vector<dtObstacleRef> AddCylinderObstacle(const Vector3& bottom, float radius, float height);
    void RemoveObstacles(const std::vector<dtObstacleRef>& parts);
    // Rebuilds the tiles that obstacle changes touched.
    void ApplyObstacleChanges();
    bool HasPendingObstacleChanges() const { return pending_; }

    // The area a polygon was baked with (-1 for an unknown polygon).
    int AreaOf(dtPolyRef ref) const;

private:
    template <class Add>
    bool AddWithRoom(Add add, dtObstacleRef& ref);

    NavMeshBuildSettings settings_;
    Vector3 origin_;
    Bounds bounds_;
    int tilesX_, tilesZ_;
    bool valid_ = false;
    bool pending_ = false;
    std::unique_ptr<dtTileCacheAlloc> alloc_;
    std::unique_ptr<dtTileCacheCompressor> compressor_;
    std::unique_ptr<dtTileCacheMeshProcess> process_;
    dtTileCache* cache_ = nullptr;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
};

}  // namespace platform
