/*
 * Bakes world-space boxes into a tiled mesh in two passes. BuildFrom measures the level, converts
 * the agent's sizes to cells and has BuildTileLayers put each tile through Recast: boxes become
 * triangles, triangles a voxel height field, and that a set of layers in the tile cache. Once the
 * layers of all tiles are cached, the second pass turns them into polygons. The layers stay cached
 * so obstacles can later be carved without reading the sources again. A failure in the first pass
 * drops the whole result and gives null.
 */
#include "platform/nav/NavMeshBuilder.h"

#include "platform/core/Log.h"

#include <Recast.h>

#include <cmath>

namespace platform {

namespace {

// The 12 triangles of a box by corner index (bit 0 +x, bit 1 +y, bit 2 +z).
constexpr int kBoxTriangles[12][3] = {
    {2, 6, 7}, {2, 7, 3},  // top
    {0, 1, 5}, {0, 5, 4},  // bottom
    {0, 4, 6}, {0, 6, 2},  // -x
    {1, 3, 7}, {1, 7, 5},  // +x
    {0, 2, 3}, {0, 3, 1},  // -z
    {4, 5, 7}, {4, 7, 6},  // +z
};

// Agent sizes in whole cells: height and climb count cellHeight, radius and border count cellSize.
struct Voxels {
    int walkableHeight, walkableClimb, walkableRadius, border;
};

// Shifts areas up by one because Recast keeps 0 for "no area": area 0 becomes 1, area 3 becomes 4.
// Areas out of range block like the not walkable one. AreaFlagsProcess in NavMeshData.cpp undoes
// the shift.
unsigned char RecastArea(int area) {
    if (area == kNotWalkableArea || area < 0 || area >= kNavMeshAreaCount) return RC_NULL_AREA;
    return static_cast<unsigned char>(area + 1);
}

// Triangles of the sources that reach into the bounds, each with its Recast area.
// Recast puts a flat top one cell above where it lies; half a cell down puts tops at whole cells where they are.
void CollectTriangles(const std::vector<NavMeshBuildSource>& sources, const Bounds& region, float walkableCos,
                      float cellHeight, std::vector<float>& verts, std::vector<unsigned char>& areas) {
    // With cells of 0.125, a top 1.0 above the floor drops to 0.9375, which is 7.5 cells; Recast
    // rounds that up to 8 cells, exactly 1.0 again. Undropped it would fill the cell above and
    // come out at 9.
    const float drop = cellHeight * 0.5f;
    verts.clear();
    areas.clear();
    for (const NavMeshBuildSource& source : sources) {
        Vector3 lo = source.bounds.min(), hi = source.bounds.max(), rlo = region.min(), rhi = region.max();
        // Height is not compared, since a tile's region spans the full height of the world.
        if (lo.x > rhi.x || hi.x < rlo.x || lo.z > rhi.z || hi.z < rlo.z) continue;
        unsigned char walkArea = RecastArea(source.area);
        for (const auto& tri : kBoxTriangles) {
            Vector3 a = source.corners[tri[0]], b = source.corners[tri[1]], c = source.corners[tri[2]];
            Vector3 normal = glm::cross(b - a, c - a);
            float length = glm::length(normal);
            // Corners of a mirrored box (negative scale) wind the other way round.
            Vector3 outward = (a + b + c) / 3.0f - source.bounds.center;
            // The way from the box's centre to the triangle must agree with the normal. Without
            // the flip, a mirrored box would have its top facing down and its bottom counted as
            // walkable.
            if (length > 0 && glm::dot(normal, outward) < 0) {
                std::swap(b, c);
                normal = -normal;
            }
            // The test goes by where a face points after the transform, not by which face it is,
            // so a box lying on its side is walked on along whichever face is now up. A triangle
            // without area has no direction and blocks.
            bool walkable = length > 0 && normal.y / length > walkableCos;
            for (const Vector3& v : {a, b, c})
                verts.insert(verts.end(), {v.x, v.y - drop, v.z});
            areas.push_back(walkable ? walkArea : RC_NULL_AREA);
        }
    }
}

// Rasterises one tile and adds its layers to the cache; false on a failure of Recast.
bool BuildTileLayers(NavMeshData& data, const std::vector<NavMeshBuildSource>& sources, int tx, int tz,
                     const Bounds& world, const Voxels& vx) {
    const NavMeshBuildSettings& s = data.Settings();
    float tile = data.TileWorldSize();
    // Neighbouring geometry is included around the tile, so that erosion at its edge sees the real
    // surroundings and not a false border. With the default settings tile 1 covers 12 to 24 from
    // the origin and is rasterised from 10.75 to 25.25.
    float margin = vx.border * s.cellSize;
    float bmin[3] = {data.Origin().x + tx * tile - margin, world.min().y, data.Origin().z + tz * tile - margin};
    float bmax[3] = {data.Origin().x + (tx + 1) * tile + margin, world.max().y,
                     data.Origin().z + (tz + 1) * tile + margin};
    Bounds region;
    region.SetMinMax(Vector3(bmin[0], bmin[1], bmin[2]), Vector3(bmax[0], bmax[1], bmax[2]));

    std::vector<float> verts;
    std::vector<unsigned char> areas;
    CollectTriangles(sources, region, std::cos(glm::radians(s.agentSlope)), s.cellHeight, verts, areas);
    // A tile without geometry is a success that adds no layers.
    if (areas.empty()) return true;

    rcContext ctx(false);
    int size = s.tileSize + vx.border * 2;
    // Frees the Recast objects on every way out, including the early returns below.
    struct Owned {
        rcHeightfield* solid = rcAllocHeightfield();
        rcCompactHeightfield* compact = rcAllocCompactHeightfield();
        rcHeightfieldLayerSet* layers = rcAllocHeightfieldLayerSet();
        ~Owned() {
            rcFreeHeightField(solid);
            rcFreeCompactHeightfield(compact);
            rcFreeHeightfieldLayerSet(layers);
        }
    } owned;
    if (!owned.solid || !owned.compact || !owned.layers) return false;
    if (!rcCreateHeightfield(&ctx, *owned.solid, size, size, bmin, bmax, s.cellSize, s.cellHeight)) return false;
    if (!rcRasterizeTriangles(&ctx, verts.data(), areas.data(), static_cast<int>(areas.size()), *owned.solid,
                              vx.walkableClimb))
        return false;
    // Runs before the other two filters because it makes low obstacles walkable again where an
    // agent can step onto them; the ledge and headroom filters must then be able to rule such
    // spans out.
    rcFilterLowHangingWalkableObstacles(&ctx, vx.walkableClimb, *owned.solid);
    rcFilterLedgeSpans(&ctx, vx.walkableHeight, vx.walkableClimb, *owned.solid);
    rcFilterWalkableLowHeightSpans(&ctx, vx.walkableHeight, *owned.solid);
    if (!rcBuildCompactHeightfield(&ctx, vx.walkableHeight, vx.walkableClimb, *owned.solid, *owned.compact))
        return false;
    // Pulls the walkable area back from walls and edges by the agent's radius, so a path can be
    // followed by the agent's centre alone.
    if (!rcErodeWalkableArea(&ctx, vx.walkableRadius, *owned.compact)) return false;
    if (!rcBuildHeightfieldLayers(&ctx, *owned.compact, vx.border, vx.walkableHeight, *owned.layers)) return false;

    // Surfaces above one another, such as a bridge and the ground under it, land in separate
    // layers of the same tile.
    for (int i = 0; i < owned.layers->nlayers; ++i) {
        const rcHeightfieldLayer& layer = owned.layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        header.ty = tz;
        header.tlayer = i;
        for (int k = 0; k < 3; ++k) {
            header.bmin[k] = layer.bmin[k];
            header.bmax[k] = layer.bmax[k];
        }
        // Recast leaves the border out of a layer, so its width is at most tileSize; the limit of
        // 240 in BuildFrom makes it fit a byte.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* tileData = nullptr;
        int tileSize = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(data.Compressor(), &header, layer.heights, layer.areas, layer.cons,
                                                 &tileData, &tileSize)))
            return false;
        // The flag hands tileData to the cache, which frees it with the tile. A refused tile is
        // still owned here and must be freed by hand.
        if (dtStatusFailed(data.Cache()->addTile(tileData, tileSize, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            dtFree(tileData);
            return false;
        }
    }
    return true;
}

}  // namespace

NavMeshBuildSource NavMeshBuilder::BoxSource(const Matrix4& localToWorld, const Vector3& center, const Vector3& size,
                                             int area) {
    NavMeshBuildSource source;
    source.area = area;
    Vector3 half = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the signs in the order kBoxTriangles relies on: i = 5 is binary
        // 101, so +x, -y, +z.
        Vector3 local = center + Vector3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        source.corners[i] = Vector3(localToWorld * Vector4(local, 1.0f));
    }
    Vector3 lo = source.corners[0], hi = source.corners[0];
    for (const Vector3& c : source.corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    source.bounds.SetMinMax(lo, hi);
    return source;
}

std::unique_ptr<NavMeshData> NavMeshBuilder::Build(const std::vector<NavMeshBuildSource>& sources,
                                                   const NavMeshBuildSettings& settings) {
    std::vector<NavMeshBuildSource> usable;
    usable.reserve(sources.size());
    for (const NavMeshBuildSource& source : sources) {
        Vector3 lo = source.bounds.min(), hi = source.bounds.max();
        // One infinite or NaN bound makes the whole sum non-finite, so a single test covers all
        // six. Such a box would otherwise spoil the world bounds for all the others.
        if (std::isfinite(lo.x + lo.y + lo.z + hi.x + hi.y + hi.z))
            usable.push_back(source);
        else
            Log::Error("Navigation mesh: a box source is not at a finite place; left out");
    }
    return BuildFrom(usable, settings);
}

std::unique_ptr<NavMeshData> NavMeshBuilder::BuildFrom(const std::vector<NavMeshBuildSource>& sources,
                                                       const NavMeshBuildSettings& settings) {
    if (sources.empty()) return nullptr;
    if (settings.cellSize <= 0 || settings.cellHeight <= 0 || settings.tileSize < 8 || settings.tileSize > 240) {
        Log::Error("Navigation mesh: bad build settings (cell {0} x {1}, tile {2})", settings.cellSize,
                   settings.cellHeight, settings.tileSize);
        return nullptr;
    }
    Bounds world = sources.front().bounds;
    for (const NavMeshBuildSource& source : sources)
        world.Encapsulate(source.bounds);
    // Room above the highest surface for the agent, and below the lowest for the carving margin.
    // The floor is kept on a whole cell, so surfaces at whole heights come out exact.
    Vector3 lo = world.min() - Vector3(0, 1, 0);
    // With cells of 0.125 and a lowest point at -0.3, the floor goes from -1.3 down to -1.375,
    // which is 11 whole cells below zero.
    lo.y = std::floor(lo.y / settings.cellHeight) * settings.cellHeight;
    world.SetMinMax(lo, world.max() + Vector3(0, settings.agentHeight, 0));

    Voxels vx;
    // Height and radius round up and climb rounds down, so rounding never lets an agent through
    // where it doesn't fit. The defaults give 16 cells of height, 6 of climb and 2 of radius, and
    // so a border of 5.
    vx.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / settings.cellHeight));
    vx.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / settings.cellHeight));
    vx.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize));
    vx.border = vx.walkableRadius + 3;

    float tile = settings.tileSize * settings.cellSize;
    // Rounded up so the last, partly filled tile is kept: 50 units at 12 a tile make 5 tiles.
    int tilesX = std::max(1, static_cast<int>(std::ceil(world.size().x / tile)));
    int tilesZ = std::max(1, static_cast<int>(std::ceil(world.size().z / tile)));
    if (static_cast<long>(tilesX) * tilesZ > 1024) {
        Log::Error("Navigation mesh: the level is too large ({0} x {1} tiles)", tilesX, tilesZ);
        return nullptr;
    }
    // The origin is the lowered minimum corner; tile positions and heights in cells are counted
    // from it.
    auto data = std::make_unique<NavMeshData>(settings, world.min(), tilesX, tilesZ);
    if (!data->Valid()) {
        Log::Error("Navigation mesh: could not set up the mesh");
        return nullptr;
    }
    data->SetWorldBounds(world);
    for (int tz = 0; tz < tilesZ; ++tz)
        for (int tx = 0; tx < tilesX; ++tx)
            if (!BuildTileLayers(*data, sources, tx, tz, world, vx)) {
                Log::Error("Navigation mesh: baking tile {0}, {1} failed", tx, tz);
                return nullptr;
            }
    // Reads the cached layers, so it has to follow the loop above.
    for (int tz = 0; tz < tilesZ; ++tz)
        for (int tx = 0; tx < tilesX; ++tx)
            data->Cache()->buildNavMeshTilesAt(tx, tz, data->Mesh());
    return data;
}

}  // namespace platform
