/*
 * Redirects the process-wide data folder, resources root and preferences to a temporary folder for
 * the length of a scope. The constructor records the current places before it changes them and the
 * destructor sets them back, so objects whose lives overlap must end in reverse order of creation.
 * Write puts files where the code under test will look for them.
 */
#pragma once
#include "platform/core/DataFolder.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

// A fresh folder that serves as the data folder, the resources root and the preferences file while it lives;
// the previous ones come back when it ends.
class TempFolder {
public:
    TempFolder()
        : oldData_(platform::DataFolder::Path()),
          oldResources_(platform::Resources::Root()),
          oldPrefs_(platform::Prefs::FilePath()) {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("blockyard-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        // The process id and the counter keep live folders apart; a folder left by an earlier
        // process with the same id is removed here.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        platform::DataFolder::Set(path_.string());
        platform::Resources::SetRoot(path_.string());
        platform::Resources::ClearCache();
        platform::Prefs::Open((path_ / "prefs.json").string());
    }
    ~TempFolder() {
        platform::DataFolder::Set(oldData_);
        platform::Resources::SetRoot(oldResources_);
        platform::Resources::ClearCache();
        if (!oldPrefs_.empty()) platform::Prefs::Open(oldPrefs_);
        // With an error code passed, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }
    void Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name, std::ios::binary) << text;
    }

private:
    std::filesystem::path path_;
    std::string oldData_;
    std::string oldResources_;
    std::string oldPrefs_;
};
