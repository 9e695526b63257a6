/*
 * Brings the game up on a given engine, kit first and scene last.
 */
#include "app/GameStart.h"

#include "app/ParticleEffects.h"
#include "economy/things/Outline.h"
#include "frame/Game.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

void StartGame(platform::Engine& engine, const std::string& firstScene, const KitOptions& kit) {
    StartKit(kit);
    Outline::Init();
    Game::Init();
    // Returns the input system that RenderRun::Attach has already added when the start comes from
    // RunApp, and adds one for other callers.
    engine.GetOrAddSystem<platform::InputSystem>();
    InstallParticleEffects();
    // Loaded last, so objects in the scene find the services, the input system and the particle
    // lookup ready.
    if (!firstScene.empty()) engine.Scenes().LoadScene(firstScene);
}
