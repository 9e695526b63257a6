#pragma once
#include "app/KitStart.h"
#include "app/RenderApp.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the command line asks of one run of the game.
struct AppOptions {
    bool headless = false;
    long frames = -1;
    std::string dataDir;
    std::string resourcesDir;
    std::string scene = "Init";
    double fixedDt = 0;            // a manual clock of this frame length when > 0
    std::optional<uint64_t> seed;  // the random source's seed; a fixed one on a manual clock when not given
    KitOptions kit;
    RenderOptions render;
};

// Parses the command line; returns an exit code when the run should stop here (help, bad flags).
int ParseAppOptions(int argc, char** argv, AppOptions& out, bool& stop);
// Runs the game; the process exit code.
int RunApp(const AppOptions& options);
