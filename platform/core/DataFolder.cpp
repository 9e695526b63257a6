/*
 * Chooses one data folder for the whole process and remembers it. Path falls back to the default
 * on first use, so another folder has to be Set before the first call of Path or File.
 */
#include "platform/core/DataFolder.h"

#include "platform/core/Log.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace platform {
namespace {
std::string& Current() {
    static std::string path;
    return path;
}
}  // namespace

std::string DataFolder::Default() {
    namespace fs = std::filesystem;
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "blockyard").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "blockyard").string();
    return HomeFallback(::getuid());
}

std::string DataFolder::HomeFallback(unsigned uid) {
    namespace fs = std::filesystem;
    // The home from the password database, when it is there; else a folder of this user's own under the temporary
    // folder, never one that anybody could have planted.
    std::vector<char> buffer(16384);
    // The strings of entry point into buffer, which must live as long as pw_dir is used.
    passwd entry{};
    passwd* found = nullptr;
    std::error_code ec;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        *found->pw_dir == '/' && fs::is_directory(found->pw_dir, ec))
        return (fs::path(found->pw_dir) / ".local" / "share" / "blockyard").string();
    std::string own = (fs::temp_directory_path() / ("blockyard-" + std::to_string(uid))).string();
    ::mkdir(own.c_str(), 0700);
    struct stat st {};
    // The folder may exist from an earlier run, so this check decides, not mkdir's result. lstat
    // does not follow a link, which then fails as no folder. Mode 0750 fails too: 0750 & 077 is
    // 050.
    if (::lstat(own.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != uid || (st.st_mode & 077) != 0) {
        Log::Error("No home folder, and {} is not a folder of this user's alone: give --data-dir", own);
        // An empty path makes the next Path call try again.
        return {};
    }
    return own;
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
    // The name must be relative; joining an absolute one would drop the folder.
    return (std::filesystem::path(Path()) / std::string(name)).string();
}

}  // namespace platform
