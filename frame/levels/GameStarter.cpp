/*
 * Checks each frame until the kit is initialised, passes that on to Game, then raises the loading
 * screen and loads the player's level.
 */
#include "frame/levels/GameStarter.h"

#include "frame/Game.h"
#include "frame/kit/Tovik.h"
#include "frame/levels/LevelsController.h"
#include "frame/levels/LoadingController.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(GameStarter);

void GameStarter::Start() {
    StartRoutine(StartUp());
}

platform::Routine GameStarter::StartUp() {
    while (!Tovik::isInitialized())
        co_await platform::NextFrame{};
    Game::OnTovikInitialized();
    co_await platform::RealSeconds{0.1};
    if (!Game::IsInitialized()) {
        platform::Log::Error("GameStarter: the game's services were not created");
        co_return;
    }
    // Shown first, so the LoadScene that follows finds the screen up and skips the show animation.
    if (auto* loading = Game::LoadingController()) loading->ShowImmediatelly();
    if (auto* levels = Game::LevelsController()) levels->LoadNext(true, true);
}
