// Feeds arbitrary bytes to the kit settings reader and, as the remote configuration, to the game configuration
// reader and the remote records read from its text fields. Anything must be refused or read without a crash, a
// hang or a leak.
#include "frame/kit/TovikGameConfig.h"
#include "frame/remote/MetaRemoteData.h"
#include "frame/remote/RemoteJson.h"
#include "frame/remote/SkinsRemoteData.h"
#include "platform/core/Log.h"
#include "platform/services/KitSettings.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = [] {
        platform::Log::SetStderr(false);
        return (std::filesystem::temp_directory_path() / ("kit-config-fuzz-" + std::to_string(::getpid()))).string();
    }();
    std::string text(reinterpret_cast<const char*>(data), size);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    platform::KitSettings settings = platform::KitSettings::Load(path);
    (void)settings.AvailabilityOf("rewarded");

    auto json = platform::ParseJson(text);
    if (!json) return 0;
    TovikGameConfig config = TovikGameConfig::FromJson(*json);
    for (const std::string* field : {&config.map_meta_data, &config.skins_data, &config.levels})
        if (!field->empty()) {
            std::string error;
            (void)ReadRemoteRecord<MetaRemoteData>(*field, &error);
            (void)ReadRemoteRecord<SkinsRemoteData>(*field, &error);
        }
    return 0;
}
