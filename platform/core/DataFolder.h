#pragma once
#include <string>
#include <string_view>

namespace platform {

// The application's persistent data folder: --data-dir, else $XDG_DATA_HOME/blockyard, else
// ~/.local/share/blockyard ($HOME, else the home of the password database).
class DataFolder {
public:
    static const std::string& Path();
    static void Set(const std::string& folder);
    static std::string Default();
    // The folder for a user without HOME or XDG_DATA_HOME: their home from the password database, else an
    // owner-only folder "blockyard-UID" under the temporary folder; "" (logged) when that is not safely theirs.
    static std::string HomeFallback(unsigned uid);
    static std::string File(std::string_view name);
};

}  // namespace platform
