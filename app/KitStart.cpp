#include "app/KitStart.h"

#include "frame/kit/TovikApp.h"
#include "platform/services/KitSettings.h"

void AddKitOptions(CLI::App& cli, KitOptions& out) {
    cli.add_option("--kit-settings", out.settingsFile,
                   "Settings file of the publisher kit's local stand-in (default: kit_settings.json in the data "
                   "folder)");
}

void StartKit(const KitOptions& options) {
    platform::KitSettings::SetOverridePath(options.settingsFile);
    TovikApp::init();
}
