/*
 * Measures baking a navigation mesh, searching paths on it, sampling points and re-carving it.
 * `TheLevel` supplies one generated layout: the bake takes its boxes directly, while `LevelScene`
 * turns it into scene objects, bakes through the scene and prepares the query pairs. Fixed random
 * seeds keep the layout and the pairs the same from run to run, so timings can be compared.
 */
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBoxSource.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavMeshSystem.h"

#include <random>

using namespace platform;

namespace {

constexpr int kLevelSide = 100;  // metres

// A level of cube blocks: a floor of 1 m cubes, platforms half a block up (a step), and block columns carved out
// as obstacles.
struct Level {
    // Holds 100 × 100 ground boxes plus 40 platforms of 16, so 10,640 in all.
    std::vector<NavMeshBuildSource> floor;
    std::vector<Vector3> columns;

    Level() {
        Matrix4 identity(1.0f);
        // Centres at y = -0.5 put the tops of the 1 m cubes at y = 0, the height the queries use.
        for (int x = 0; x < kLevelSide; ++x)
            for (int z = 0; z < kLevelSide; ++z)
                floor.push_back(NavMeshBuilder::BoxSource(identity, Vector3(x + 0.5f, -0.5f, z + 0.5f), Vector3(1), 0));
        std::mt19937 random(7);
        std::uniform_int_distribution<int> cell(2, kLevelSide - 3);
        // Each platform is 4 × 4 boxes, centred at y = 0.25 and 0.5 high, so its top is at 0.5.
        // Platforms may overlap, as no cell is marked as taken.
        for (int i = 0; i < 40; ++i) {
            int x = cell(random), z = cell(random);
            for (int dx = 0; dx < 4; ++dx)
                for (int dz = 0; dz < 4; ++dz)
                    floor.push_back(
                        NavMeshBuilder::BoxSource(identity, Vector3(x + dx, 0.25f, z + dz), Vector3(1, 0.5f, 1), 0));
        }
        for (int i = 0; i < 300; ++i)
            columns.push_back(Vector3(cell(random) + 0.5f, 1.5f, cell(random) + 0.5f));
    }
};

const Level& TheLevel() {
    // Built on the first call and then shared by the benchmarks, so it is handed out const.
    static Level level;
    return level;
}

void BM_BakeLevelMesh(benchmark::State& state) {
    const Level& level = TheLevel();
    NavMeshBuildSettings settings;
    for (auto _ : state) {
        auto data = NavMeshBuilder::Build(level.floor, settings);
        // Keeps the compiler from dropping the bake as an unused result.
        benchmark::DoNotOptimize(data.get());
    }
    state.counters["boxes"] = static_cast<double>(level.floor.size());
}
BENCHMARK(BM_BakeLevelMesh)->Unit(benchmark::kMillisecond);

// The same level as scene objects, so the queries run as game code calls them.
class LevelScene {
public:
    // `engine_` is a member, so it already exists when this body creates objects. Logging is muted
    // until the destructor turns it back on.
    explicit LevelScene(int columns) {
        Log::SetStderr(false);
        const Level& level = TheLevel();
        for (const NavMeshBuildSource& box : level.floor) {
            GameObject* go = GameObject::Create("Block");
            go->transform()->SetPosition(box.bounds.center);
            go->AddComponent<NavMeshBoxSource>();
        }
        // The count is capped at the 300 columns of the level; a smaller argument takes the first
        // ones, so the 100-column scene is a subset of the 300-column one.
        for (int i = 0; i < columns && i < static_cast<int>(level.columns.size()); ++i) {
            const Vector3& at = level.columns[i];
            GameObject* go = GameObject::Create("BlockCollide");
            go->transform()->SetPosition(at);
            auto* obstacle = go->AddComponent<NavMeshObstacle>();
            obstacle->SetSize(Vector3(1, 3, 1));
            obstacle->SetCarving(true);
        }
        // Baking comes after all blocks and columns are in place, so that the mesh can take them
        // in.
        NavMesh::Bake();
        // A generator of its own makes the pairs independent of the column count, so the runs with
        // 100 and 300 columns answer the same queries.
        std::mt19937 random(11);
        std::uniform_real_distribution<float> coord(1, kLevelSide - 1);
        for (int i = 0; i < 100; ++i)
            pairs_.push_back({Vector3(coord(random), 0, coord(random)), Vector3(coord(random), 0, coord(random))});
    }
    ~LevelScene() { Log::SetStderr(true); }

    struct Pair {
        Vector3 from, to;
    };
    const std::vector<Pair>& Pairs() const { return pairs_; }

private:
    Engine engine_;
    std::vector<Pair> pairs_;
};

// Polygons of the carved mesh: what a path search walks over.
double PolygonCount() {
    NavMeshData* data = NavMeshSystem::Get()->Ready();
    if (!data) return 0;
    const dtNavMesh* mesh = data->Mesh();
    long polys = 0;
    // `getMaxTiles` is the capacity, not the number in use; an empty slot has no header and is
    // passed over.
    for (int i = 0; i < mesh->getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh->getTile(i); tile->header) polys += tile->header->polyCount;
    return static_cast<double>(polys);
}

// The argument is the number of block columns scattered over the level (each carves its own hole).
void BM_HundredPathQueries(benchmark::State& state) {
    LevelScene scene(static_cast<int>(state.range(0)));
    NavMeshPath path;
    long corners = 0, found = 0, partial = 0;
    for (auto _ : state) {
        for (const auto& pair : scene.Pairs()) {
            // The boolean result adds 0 or 1, and a partial path is tallied separately by its
            // status.
            found += NavMesh::CalculatePath(pair.from, pair.to, NavMesh::AllAreas, path);
            corners += static_cast<long>(path.corners().size());
            partial += path.status() == NavMeshPathStatus::PathPartial;
        }
    }
    // Dividing by the iterations gives totals per pass over the 100 pairs, so `found` reads 100
    // when each query succeeds.
    state.counters["found"] = static_cast<double>(found) / state.iterations();
    state.counters["corners"] = static_cast<double>(corners) / state.iterations();
    state.counters["partial"] = static_cast<double>(partial) / state.iterations();
    // The polygons are counted after the loop, outside the timing.
    state.counters["polys"] = PolygonCount();
}
BENCHMARK(BM_HundredPathQueries)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_HundredSamples(benchmark::State& state) {
    LevelScene scene(300);
    NavMeshHit hit;
    // Points start 3 m above the ground with a reach of 100 m, so the search has height to cover
    // and a wide limit.
    for (auto _ : state)
        for (const auto& pair : scene.Pairs())
            benchmark::DoNotOptimize(NavMesh::SamplePosition(pair.from + Vector3(0, 3, 0), hit, 100, 1));
}
BENCHMARK(BM_HundredSamples)->Unit(benchmark::kMillisecond);

// A mining column taken away and put back: the tiles under it are rebuilt each time.
void BM_ToggleCarvingObstacle(benchmark::State& state) {
    LevelScene scene(300);
    GameObject* go = GameObject::Create("BlockCollide");
    go->transform()->SetPosition(Vector3(50.5f, 1.5f, 50.5f));
    auto* obstacle = go->AddComponent<NavMeshObstacle>();
    obstacle->SetSize(Vector3(1, 3, 1));
    obstacle->SetCarving(true);
    NavMeshHit hit;
    for (auto _ : state) {
        // Iterations alternate between removing the column and restoring it, so the reported time
        // is the mean of both.
        obstacle->SetEnabled(!obstacle->enabled());
        // Asking for the mesh straight after the toggle brings a rebuild put off until the next
        // query into the timing. The reach of 0.1 m is less than the column's half width of 0.5 m,
        // so the ground beside a standing column is too far to count.
        benchmark::DoNotOptimize(NavMesh::SamplePosition(Vector3(50.5f, 0, 50.5f), hit, 0.1f, NavMesh::AllAreas));
    }
}
BENCHMARK(BM_ToggleCarvingObstacle)->Unit(benchmark::kMicrosecond);

}  // namespace
