/*
 * Holds one baked mesh: a Detour tile cache with the layers, the navigation mesh made from them
 * and a query over it, plus the helpers the cache calls back. Adding or removing an obstacle
 * queues a request and sets pending_; the polygons change when ApplyObstacleChanges runs the cache
 * until it has caught up. Obstacles are first grown by the agent's size, since the mesh describes
 * where the agent's centre can go. When part of the setup fails, valid_ stays false and the
 * obstacle methods and AreaOf have no effect.
 */
#include "platform/nav/NavMeshData.h"

#include "platform/core/Log.h"

#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

// An average used to size the cache, not a limit on a single tile: one with more layers uses room
// that others leave.
constexpr int kLayersPerTile = 8;
constexpr int kMaxObstacles = 8192;
constexpr int kQueryNodes = 8192;
constexpr int kMaxUpdateRounds = 100000;

int NextPowerOfTwo(int v) {
    int p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

// Rounds up: 8 gives 3 and 9 gives 4.
int Log2(int v) {
    int bits = 0;
    while ((1 << bits) < v)
        ++bits;
    return bits;
}

// Layers are small; they are kept as they are.
class PlainCompressor final : public dtTileCacheCompressor {
public:
    // The output is as long as the input, so the cache reserves exactly that much.
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, bufferSize);
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, compressedSize);
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// Layers carry area + 1 (0 is Recast's "no area"); polygons get the area back, and the area's bit as flags,
// which area masks filter on.
class AreaFlagsProcess final : public dtTileCacheMeshProcess {
public:
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            // A stored 4 becomes area 3 with flag 8. Values outside the range fall back to area 0.
            // Flags have 16 bits, which is what limits the areas to 0 to 15.
            int area = polyAreas[i] >= 1 && polyAreas[i] <= kNavMeshAreaCount ? polyAreas[i] - 1 : 0;
            polyAreas[i] = static_cast<unsigned char>(area);
            polyFlags[i] = static_cast<unsigned short>(1u << area);
        }
    }
};

}  // namespace

NavMeshData::NavMeshData(const NavMeshBuildSettings& settings, const Vector3& origin, int tilesX, int tilesZ)
    : settings_(settings),
      origin_(origin),
      tilesX_(tilesX),
      tilesZ_(tilesZ),
      alloc_(std::make_unique<dtTileCacheAlloc>()),
      compressor_(std::make_unique<PlainCompressor>()),
      process_(std::make_unique<AreaFlagsProcess>()) {
    int maxTiles = NextPowerOfTwo(std::max(1, tilesX * tilesZ * kLayersPerTile));
    // Tile and polygon numbers share 22 bits of a polygon reference; in a 32-bit one that leaves
    // 10 for the salt, the fewest Detour accepts. Ten tiles ask for 80 layers, rounded up to 128:
    // 7 bits for tiles and 15 for polygons.
    int tileBits = std::min(Log2(maxTiles), 14);
    int polyBits = 22 - tileBits;

    dtTileCacheParams cacheParams{};
    cacheParams.orig[0] = origin.x;
    cacheParams.orig[1] = origin.y;
    cacheParams.orig[2] = origin.z;
    cacheParams.cs = settings.cellSize;
    cacheParams.ch = settings.cellHeight;
    cacheParams.width = settings.tileSize;
    cacheParams.height = settings.tileSize;
    // The cache takes the agent's sizes in world units, unlike the cell counts Recast is given
    // during the bake.
    cacheParams.walkableHeight = settings.agentHeight;
    cacheParams.walkableRadius = settings.agentRadius;
    cacheParams.walkableClimb = settings.agentClimb;
    cacheParams.maxSimplificationError = 1.3f;
    cacheParams.maxTiles = maxTiles;
    cacheParams.maxObstacles = kMaxObstacles;

    dtNavMeshParams meshParams{};
    meshParams.orig[0] = origin.x;
    meshParams.orig[1] = origin.y;
    meshParams.orig[2] = origin.z;
    meshParams.tileWidth = TileWorldSize();
    meshParams.tileHeight = TileWorldSize();
    meshParams.maxTiles = 1 << tileBits;
    meshParams.maxPolys = 1 << polyBits;

    cache_ = dtAllocTileCache();
    mesh_ = dtAllocNavMesh();
    query_ = dtAllocNavMeshQuery();
    // All three pointers are set before the first early return, so the destructor can free a
    // half-built object; freeing null is allowed.
    if (!cache_ || !mesh_ || !query_) return;
    if (dtStatusFailed(cache_->init(&cacheParams, alloc_.get(), compressor_.get(), process_.get()))) return;
    if (dtStatusFailed(mesh_->init(&meshParams))) return;
    if (dtStatusFailed(query_->init(mesh_, kQueryNodes))) return;
    valid_ = true;
}

NavMeshData::~NavMeshData() {
    // The query points into the mesh, so it goes first. The allocator, compressor and mesh process
    // are members and outlive this body, so the cache never loses them while it exists.
    dtFreeNavMeshQuery(query_);
    dtFreeTileCache(cache_);
    dtFreeNavMesh(mesh_);
}

dtTileCacheCompressor* NavMeshData::Compressor() {
    return compressor_.get();
}

template <class Add>
bool NavMeshData::AddWithRoom(Add add, dtObstacleRef& ref) {
    dtStatus status = add(ref);
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        // The request queue is full: carve what is queued, then try again.
        ApplyObstacleChanges();
        status = add(ref);
    }
    if (dtStatusFailed(status)) {
        Log::Error("Navigation mesh: no room for another obstacle");
        return false;
    }
    pending_ = true;
    return true;
}

std::vector<dtObstacleRef> NavMeshData::AddBoxObstacle(const Vector3& center, const Vector3& halfExtents,
                                                       float yawRadians) {
    std::vector<dtObstacleRef> parts;
    if (!valid_ || !IsFinite(center) || !IsFinite(halfExtents) || !std::isfinite(yawRadians)) return parts;
    // Carve for the agent's size: wider by its radius, and down to the surfaces it could step onto it from.
    Vector3 half(halfExtents.x + settings_.agentRadius, halfExtents.y, halfExtents.z + settings_.agentRadius);
    // The top stays as it is; the bottom goes down by the climb so that the floor beneath a
    // slightly raised box is carved too.
    float bottom = center.y - halfExtents.y - settings_.agentClimb;
    float top = center.y + halfExtents.y;

    // Quarter turns are boxes along the axes.
    float quarters = yawRadians / (glm::pi<float>() * 0.5f);
    // A quarter turn swaps the two sides and a half turn changes nothing, so odd counts swap: half
    // sizes 1.5 by 2.5 turned by 90 degrees become 2.5 by 1.5.
    float nearestQuarter = std::round(quarters);
    bool axisAligned = std::abs(quarters - nearestQuarter) < 1e-4f;
    if (axisAligned && static_cast<long>(nearestQuarter) % 2 != 0) std::swap(half.x, half.z);
    // Half sizes of the upright bounding box around the turned one; 1 by 1 at 45 degrees reaches
    // about 1.41 each way.
    float c = std::abs(std::cos(yawRadians)), s = std::abs(std::sin(yawRadians));
    Vector3 reach = axisAligned ? half : Vector3(c * half.x + s * half.z, half.y, s * half.x + c * half.z);
    Vector3 lo(center.x - reach.x, bottom, center.z - reach.z);
    Vector3 hi(center.x + reach.x, top, center.z + reach.z);

    // Only the tiles of the mesh can be carved.
    float tile = TileWorldSize();
    // Clamped before the cast, so a far-off position can't overflow the int. The results -1 and
    // count stand for "before the first tile" and "past the last".
    auto tileOf = [tile](float at, float origin, int count) {
        return static_cast<int>(std::clamp(std::floor((at - origin) / tile), -1.0f, static_cast<float>(count)));
    };
    int tx0 = std::max(0, tileOf(lo.x, origin_.x, tilesX_)),
        tx1 = std::min(tilesX_ - 1, tileOf(hi.x, origin_.x, tilesX_));
    int tz0 = std::max(0, tileOf(lo.z, origin_.z, tilesZ_)),
        tz1 = std::min(tilesZ_ - 1, tileOf(hi.z, origin_.z, tilesZ_));
    // A box wholly beside the mesh ends here: past the far side, tx0 is tilesX_ while tx1 is at
    // most tilesX_ - 1. The empty list means nothing was carved.
    if (tx0 > tx1 || tz0 > tz1) return parts;

    if (!axisAligned && tx1 - tx0 <= 1 && tz1 - tz0 <= 1) {
        // A turned box touches at most four tile columns; the cache carves it as it is.
        float mid[3] = {center.x, (bottom + top) * 0.5f, center.z};
        // Measured from the lowered bottom, so the middle is below the box's own centre: centre 1,
        // half height 1 and climb 0.75 span -0.75 to 2, with the middle at 0.625.
        float ext[3] = {half.x, (top - bottom) * 0.5f, half.z};
        dtObstacleRef ref = 0;
        if (AddWithRoom([&](dtObstacleRef& r) { return cache_->addBoxObstacle(mid, ext, yawRadians, &r); }, ref))
            parts.push_back(ref);
        return parts;
    }
    // An obstacle marks only the few tiles it was queued for, so wide boxes go in one piece per tile column
    // (a wide turned box carves its bounding box).
    for (int tx = tx0; tx <= tx1; ++tx) {
        for (int tz = tz0; tz <= tz1; ++tz) {
            // Each piece is cut to its tile. With tiles of 12 from 0, a box from 6 to 30 becomes 6
            // to 12, 12 to 24 and 24 to 30. Each has its own reference, so the whole list is
            // needed to remove the obstacle.
            float bmin[3] = {std::max(lo.x, origin_.x + tx * tile), lo.y, std::max(lo.z, origin_.z + tz * tile)};
            float bmax[3] = {std::min(hi.x, origin_.x + (tx + 1) * tile), hi.y,
                             std::min(hi.z, origin_.z + (tz + 1) * tile)};
            dtObstacleRef ref = 0;
            if (AddWithRoom([&](dtObstacleRef& r) { return cache_->addBoxObstacle(bmin, bmax, &r); }, ref))
                parts.push_back(ref);
        }
    }
    return parts;
}

std::vector<dtObstacleRef> NavMeshData::AddCylinderObstacle(const Vector3& bottom, float radius, float height) {
    std::vector<dtObstacleRef> parts;
    if (!valid_ || !IsFinite(bottom) || !std::isfinite(radius) || !std::isfinite(height)) return parts;
    float pos[3] = {bottom.x, bottom.y - settings_.agentClimb, bottom.z};
    float r = radius + settings_.agentRadius;
    // Makes up for the lowered base, so the top stays at bottom.y + height.
    float h = height + settings_.agentClimb;
    dtObstacleRef ref = 0;
    if (AddWithRoom([&](dtObstacleRef& out) { return cache_->addObstacle(pos, r, h, &out); }, ref))
        parts.push_back(ref);
    return parts;
}

void NavMeshData::RemoveObstacles(const std::vector<dtObstacleRef>& parts) {
    if (!valid_) return;
    for (dtObstacleRef ref : parts) {
        dtStatus status = cache_->removeObstacle(ref);
        // A full queue is worked off first and the removal asked for again, as in AddWithRoom.
        if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
            ApplyObstacleChanges();
            cache_->removeObstacle(ref);
        }
        pending_ = true;
    }
}

void NavMeshData::ApplyObstacleChanges() {
    if (!valid_ || !pending_) return;
    bool upToDate = false;
    // One update rebuilds at most one tile, so it is repeated until the cache reports that nothing
    // is left; the round limit keeps the loop finite.
    for (int round = 0; round < kMaxUpdateRounds && !upToDate; ++round)
        if (dtStatusFailed(cache_->update(0, mesh_, &upToDate))) break;
    pending_ = false;
}

int NavMeshData::AreaOf(dtPolyRef ref) const {
    unsigned char area = 0;
    // A reference to a polygon that has since been rebuilt is refused by Detour. The answer is -1
    // because 0 is a real area.
    if (!valid_ || dtStatusFailed(mesh_->getPolyArea(ref, &area))) return -1;
    return area;
}

}  // namespace platform
