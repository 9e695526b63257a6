#pragma once
#include "TestSupport.h"
#include "economy/drops/DropItemController.h"
#include "economy/things/ThingConfig.h"
#include "economy/things/ThingsPositionManager.h"
#include "frame/Game.h"
#include "frame/ScopedLevelContext.h"
#include "frame/save/GameSaveData.h"
#include "frame/save/SavesController.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "world/mining/ISpawnZone.h"
#include "world/mining/MiningZoneSolid.h"

#include <memory>
#include <optional>
#include <vector>

namespace mining_test {

// Hands out the points it was given.
class FixedSpawnPoints : public platform::Component, public ISpawnZone {
public:
    std::vector<platform::Vector3> points;
    bool hasList = true;
    std::optional<std::vector<platform::Vector3>> GetSpawnPoints() override {
        if (!hasList) return std::nullopt;
        return points;
    }
};

// Points of a columns × rows grid of unit cells from the origin (centres at 0.5, 1.5, ...).
inline std::vector<platform::Vector3> Grid(int columns, int rows) {
    std::vector<platform::Vector3> points;
    for (int x = 0; x < columns; ++x)
        for (int z = 0; z < rows; ++z)
            points.emplace_back(static_cast<float>(x) + 0.5f, 0, static_cast<float>(z) + 0.5f);
    return points;
}

// The game's services over temporary folders, with one save instance holding the mining-zones section.
class ScopedMiningSaves {
public:
    ScopedMiningSaves() {
        platform::Resources::SetRoot(std::string(BLOCKYARD_SOURCE_DIR) + "/resources");
        Game::Init();
        Game::SavesController()->SaveDatas().emplace_back(false, false, false, false, false, true, false, false, false);
    }
    ~ScopedMiningSaves() { Game::Clear(); }
    GameSaveData& Data() { return Game::SavesController()->SaveDatas().back(); }

private:
    testing_support::ScopedGameFolders folders;
};

// An engine on a manual clock, a seeded random source, kinds of block without visuals and the level's drops.
class MiningFixture {
public:
    MiningFixture() {
        engine.SetClock(std::make_unique<platform::ManualClock>());
        platform::Random::Seed(1234);
        wood.SetName("Wood");
        stone.SetName("Stone");
        auto* level = platform::GameObject::Create("Level");
        level->AddComponent<ThingsPositionManager>();
        dropItemController = level->AddComponent<DropItemController>();
    }

    static LevelGenerationData Layer(float fillRate, std::vector<std::pair<ThingConfig*, float>> kinds) {
        LevelGenerationData layer;
        layer.FillRate = fillRate;
        for (auto& [kind, weight] : kinds) {
            LevelGenerationData::ThingGenerationData data;
            data.ThingConfig = kind;
            data.Weight = weight;
            layer.ThingsDatas.push_back(data);
        }
        return layer;
    }

    // A zone, awake but not started: the caller may still set it up; the next frame starts it.
    MiningZoneSolid* MakeZone(std::vector<platform::Vector3> points, std::vector<LevelGenerationData> layers,
                              MiningZoneSolid::StructureType type = MiningZoneSolid::StructureType::Columns,
                              const char* name = "Zone") {
        auto* go = platform::GameObject::Create(name);
        go->SetActive(false);
        go->AddComponent<FixedSpawnPoints>()->points = std::move(points);
        auto* zone = go->AddComponent<MiningZoneSolid>();
        zone->levelsGenerationDatas = std::move(layers);
        zone->structureType = type;
        go->SetActive(true);
        return zone;
    }

    void Frames(int n, double dt = 0.25) {
        for (int i = 0; i < n; ++i)
            engine.Step(dt);
    }

    // The save instance that zones load from and mark themselves in.
    GameSaveData& UseSaves() {
        if (!saves) saves.emplace();
        return saves->Data();
    }
    bool IsMarkedForSave(const char* name) { return saves && saves->Data().WaitedSavers.Find(name) != nullptr; }

    platform::Engine engine;
    ScopedLevelContext levelContext;
    std::optional<ScopedMiningSaves> saves;
    ThingConfig wood;
    ThingConfig stone;
    DropItemController* dropItemController = nullptr;
};

}  // namespace mining_test
