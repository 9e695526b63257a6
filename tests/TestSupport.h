#pragma once
#include "platform/core/DataFolder.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"

#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace testing_support {

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    // A name no other folder has: one left behind by a killed run of another process must not be reused.
    TempDir() {
        std::string name = (std::filesystem::temp_directory_path() / "blockyard-test-XXXXXX").string();
        if (!::mkdtemp(name.data()))
            throw std::filesystem::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
        path_ = name;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

    void Write(const std::string& relative, const std::string& text) const {
        auto p = path_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

private:
    std::filesystem::path path_;
};

// Points resources, the data folder and the preferences store at temporary folders for one test.
class ScopedGameFolders {
public:
    ScopedGameFolders() : oldRoot_(platform::Resources::Root()) {
        platform::Resources::SetRoot(resources.str());
        platform::DataFolder::Set(data.str());
        platform::Prefs::Open(data.File("prefs.json"));
    }
    ~ScopedGameFolders() { platform::Resources::SetRoot(oldRoot_); }
    TempDir resources;
    TempDir data;

private:
    std::string oldRoot_;
};

}  // namespace testing_support
