#pragma once
#include "app/KitStart.h"

#include <string>

namespace platform {
class Engine;
}

// Everything the game does on a new engine before its first frame: starts the kit, sets the outline width, builds
// the game's services, adds the input system and the particle effects, and loads the first scene (none when
// empty: the caller loads one). The engine's clock, audio and drawing are the caller's.
void StartGame(platform::Engine& engine, const std::string& firstScene = "Init", const KitOptions& kit = {});
