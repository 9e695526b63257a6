// Feeds arbitrary bytes to the preferences reader as the preferences file: it must be read or set aside without
// a crash, a hang or a leak.
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    static const fs::path folder = [] {
        platform::Log::SetStderr(false);
        fs::path f = fs::temp_directory_path() / ("prefs-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(f);
        return f;
    }();
    const std::string path = (folder / "prefs.json").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    platform::Prefs::Open(path);
    for (const char* key : {"Fpsfmnk", "PP_Intr", "level", "a"}) {
        (void)platform::Prefs::HasKey(key);
        (void)platform::Prefs::GetInt(key);
        (void)platform::Prefs::GetFloat(key);
        (void)platform::Prefs::GetString(key);
    }
    return 0;
}
