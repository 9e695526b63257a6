#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Opens web pages in the system browser. Only http and https addresses are opened, by starting the opener
// with an argument list (never through a shell).
class Browser {
public:
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    // False (and logged) for an address that is not a plain http or https link, or when the opener fails.
    static bool OpenUrl(const std::string& url);
    static bool IsOpenableUrl(const std::string& url);
    // Tests replace the launcher for their run; an empty one restores the default (xdg-open).
    static void SetLauncher(Launcher launcher);
};

}  // namespace platform
