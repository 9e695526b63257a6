/*
 * Checks that navigation meshes are baked from scene JSON as a level loads. Each test writes scene
 * files into a temporary resources folder, loads them by name, runs one frame, and then queries
 * the static NavMesh functions. The fixture points the global resources root at that folder for
 * its lifetime and puts the old root back afterwards.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/nav/NavMesh.h"

#include <filesystem>
#include <fstream>

using namespace platform;

namespace {

// A level whose floor and obstacle come from scene data, in a resources folder of its own.
class NavMeshSceneTest : public ::testing::Test {
protected:
    // The old root is read in the initializer list, before the body replaces it. The process id
    // keeps test processes running side by side out of each other's folders.
    NavMeshSceneTest() : previousRoot_(Resources::Root()) {
        folder_ = std::filesystem::temp_directory_path() / ("nav_scene_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "scenes");
        Resources::SetRoot(folder_.string());
    }
    ~NavMeshSceneTest() override {
        Resources::SetRoot(previousRoot_);
        std::filesystem::remove_all(folder_);
    }

    void WriteScene(const std::string& name, const std::string& json) {
        std::ofstream(folder_ / "scenes" / (name + ".json")) << json;
    }

    void Load(const std::string& name) {
        engine.Scenes().LoadScene(name);
        engine.Step(1.0 / 60);
    }

    std::string previousRoot_;
    std::filesystem::path folder_;
    Engine engine;
};

// The ground is 1 thick and centred at y = -0.5, so its top is at 0. The column covers x -1..1 and
// z -4..4.
const char* kLevel = R"({"objects": [
  {"id": 1, "name": "Ground", "position": [0, -0.5, 0],
   "components": [{"type": "NavMeshBoxSource", "fields": {"size": [20, 1, 20]}}]},
  {"id": 2, "name": "Column", "position": [0, 1, 0],
   "components": [{"type": "NavMeshObstacle", "fields": {"shape": "Box", "size": [2, 2, 8], "carving": true}}]}
]})";

}  // namespace

TEST_F(NavMeshSceneTest, LevelFromSceneDataIsBakedWhenItLoadsAndCarvedByItsObstacles) {
    WriteScene("Level", kLevel);
    // The capture starts before the load because the bake message is logged during it.
    LogCapture log;
    Load("Level");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Navigation mesh baked from 1 boxes"));

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-6, 0, 0), Vector3(6, 0, 0), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    EXPECT_GT(path.corners().size(), 2u);
}

TEST_F(NavMeshSceneTest, NextLevelReplacesTheMesh) {
    WriteScene("Level", kLevel);
    WriteScene("Other", R"({"objects": [{"name": "Far", "position": [100, -0.5, 0],
        "components": [{"type": "NavMeshBoxSource", "fields": {"size": [10, 1, 10]}}]}]})");
    Load("Level");
    Load("Other");
    NavMeshHit hit;
    // The first level's floor covered the origin; the second spans only x 95..105.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0, 0, 0), hit, 2, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(100, 0, 0), hit, 2, NavMesh::AllAreas));
}

TEST_F(NavMeshSceneTest, BadFieldsAreLoggedAndTheRestOfTheLevelStillBakes) {
    WriteScene("Broken", R"({"objects": [
      {"name": "Ground", "position": [0, -0.5, 0],
       "components": [{"type": "NavMeshBoxSource", "fields": {"size": [20, 1, 20], "area": "grass"}}]},
      {"name": "Odd", "components": [{"type": "NavMeshObstacle", "fields": {"shape": "Sphere", "carving": true}}]}
    ]})");
    LogCapture log;
    Load("Broken");
    EXPECT_GE(log.Count(LogLevel::Error), 2);
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(5, 0, 5), hit, 1, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1);  // the bad area reads as the default
}
