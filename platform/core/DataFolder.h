#pragma once
#include <string>
#include <string_view>

namespace platform {

// The application's persistent data folder: --data-dir, else $XDG_DATA_HOME/blockyard, else
// ~/.local/share/blockyard.
class DataFolder {
public:
    static const std::string& Path();
    static void Set(const std::string& folder);
    static std::string Default();
    static std::string File(std::string_view name);
};

}  // namespace platform
