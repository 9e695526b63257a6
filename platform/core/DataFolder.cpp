#include "platform/core/DataFolder.h"

#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {
std::string& Current() {
    static std::string path;
    return path;
}
}  // namespace

std::string DataFolder::Default() {
    namespace fs = std::filesystem;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "blockyard").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "blockyard").string();
    return (fs::temp_directory_path() / "blockyard").string();
}

const std::string& DataFolder::Path() {
    if (Current().empty()) Set(Default());
    return Current();
}

void DataFolder::Set(const std::string& folder) {
    Current() = folder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
}

std::string DataFolder::File(std::string_view name) {
    return (std::filesystem::path(Path()) / std::string(name)).string();
}

}  // namespace platform
