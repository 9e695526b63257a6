#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/core/DataFolder.h"

#include <pwd.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

using platform::DataFolder;

namespace {

// Points the temporary folder at a fresh one for the test.
class ScopedTmpDir {
public:
    explicit ScopedTmpDir(const std::string& path) {
        if (const char* old = std::getenv("TMPDIR")) old_ = old;
        setenv("TMPDIR", path.c_str(), 1);
    }
    ~ScopedTmpDir() {
        if (old_.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", old_.c_str(), 1);
    }

private:
    std::string old_;
};

}  // namespace

TEST(DataFolderTest, WithoutHomeTheFolderIsNeverOneAnybodyCouldPlant) {
    namespace fs = std::filesystem;
    std::string own = DataFolder::HomeFallback(::getuid());
    EXPECT_TRUE(own.ends_with("/.local/share/blockyard")) << "the home of the password database: " << own;

    testing_support::TempDir tmp;
    ScopedTmpDir scoped(tmp.str());
    const unsigned stranger = 3999999;  // no entry in the password database
    fs::create_directories(tmp.path() / "elsewhere");
    fs::create_directory_symlink(tmp.path() / "elsewhere", tmp.path() / ("blockyard-" + std::to_string(stranger)));
    EXPECT_EQ(DataFolder::HomeFallback(stranger), "") << "a planted link is refused";
    fs::remove(tmp.path() / ("blockyard-" + std::to_string(stranger)));
    if (::getuid() == 0) {
        // Root makes the folder, but it is root's, not the stranger's: refused as well.
        EXPECT_EQ(DataFolder::HomeFallback(stranger), "");
    }
    // A home in the password database that does not exist (nobody's "/nonexistent") is passed over.
    if (const passwd* nobody = ::getpwnam("nobody"); nobody && nobody->pw_dir && !fs::exists(nobody->pw_dir)) {
        const std::string home = nobody->pw_dir;
        EXPECT_FALSE(DataFolder::HomeFallback(nobody->pw_uid).starts_with(home)) << home;
    }
}
