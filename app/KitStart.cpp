#include "app/KitStart.h"

#include "frame/kit/TovikApp.h"
#include "frame/kit/VxManager.h"
#include "platform/core/Engine.h"
#include "platform/core/RunState.h"
#include "platform/services/KitSettings.h"
#include "platform/services/KitStandIn.h"
#include "platform/services/UiAdPresenter.h"

void AddKitOptions(CLI::App& cli, KitOptions& out) {
    cli.add_option("--kit-settings", out.settingsFile,
                   "Settings file of the publisher kit's local stand-in (default: kit_settings.json in the data "
                   "folder)");
}

namespace {
struct WindowAds {
    platform::UiAdPresenter presenter;
};
}  // namespace

void StartKit(const KitOptions& options) {
    // Made before the kit's manager, so it goes after it when the run ends.
    platform::UiAdPresenter& windowPresenter = platform::RunState::Get<WindowAds>().presenter;
    platform::KitSettings::SetOverridePath(options.settingsFile);
    TovikApp::init();
    // In a window the player answers the advertisement placeholder; headless, the settings do.
    if (!platform::Application::isHeadless()) VxManager::Instance().Kit().Ads().SetPresenter(&windowPresenter);
}
