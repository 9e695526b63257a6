#pragma once
#include "TestSupport.h"
#include "app/GameStart.h"
#include "economy/constructions/BuildableConstruction.h"
#include "frame/Game.h"
#include "frame/states/InGameControllerBase.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"

#include <cstdlib>
#include <memory>
#include <string>

// The game started headless at the largest level of the first biome (or at the level given, or from the given scene
// at its index, as --scene does) and stepped until the level plays.
class LargestLevel {
public:
    static constexpr int LEVEL_INDEX = 4;
    static constexpr int SECOND_BIOME_LEVEL_INDEX = 10;  // Highland4: three islands, a farm with its worker

    explicit LargestLevel(bool rendered, int levelIndex = LEVEL_INDEX, const char* scene = "Init") {
        platform::Log::SetStderr(false);
        platform::Resources::SetRoot(std::string(BLOCKYARD_SOURCE_DIR) + "/resources");
        engine = std::make_unique<platform::Engine>();
        if (rendered) {
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            auto window = platform::Window::Open("bench", 720, 1280, false);
            if (!window) return;
            engine->GetOrAddSystem<platform::RenderSystem>();
            engine->AddSystem(std::unique_ptr<platform::EngineSystem>(window.release()));
        }
        platform::Prefs::SetInt("PP_CLDNX", levelIndex);
        platform::Prefs::SetInt("BMS_CLDKN", 2);
        StartGame(*engine, scene);
        for (int frames = 0; frames < 2000 && !InGame(); ++frames)
            engine->Step(1.0 / 60);
        ready = InGame();
        // The second biome's largest level as it soon is in play: its factories and farm built, the worker at work.
        if (ready && levelIndex == SECOND_BIOME_LEVEL_INDEX)
            for (auto* site : platform::Scene::FindObjectsOfType<BuildableConstruction>())
                site->Activate(false);
    }
    ~LargestLevel() {
        engine.reset();
        platform::Log::SetStderr(true);
    }
    static bool InGame() {
        auto* c = platform::Scene::FindObjectOfType<InGameControllerBase>();
        return c && c->GameState() == GameState::InGame;
    }

    testing_support::ScopedGameFolders folders;
    std::unique_ptr<platform::Engine> engine;
    bool ready = false;
};
