#pragma once
#include <CLI/CLI.hpp>

#include <string>

// The publisher kit's command line and start: --kit-settings names the stand-in's settings file in place of
// the data folder's "kit_settings.json".
struct KitOptions {
    std::string settingsFile;
};

void AddKitOptions(CLI::App& cli, KitOptions& out);
// Starts the kit before the first scene loads.
void StartKit(const KitOptions& options);
