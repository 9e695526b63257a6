/*
 * Checks a web address and hands it to the desktop's opener as a child process, or to a launcher
 * set for the current run. Started children are remembered in a process-wide list, and the ended
 * ones are collected at the next start, so the game never waits for a browser.
 */
#include "platform/services/Browser.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/LogText.h"
#include "platform/core/RunState.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

extern char** environ;

namespace platform {

namespace {

std::vector<pid_t>& Children() {
    static std::vector<pid_t> children;
    return children;
}

// Collects openers that have ended, without waiting for the others.
void ReapChildren() {
    auto& children = Children();
    // waitpid gives 0 while the child still runs; its pid (ended, now collected) or -1 (nothing to
    // wait for) both drop the entry.
    std::erase_if(children, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool SpawnOpener(const std::vector<std::string>& argv) {
    ReapChildren();
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // The spawn call finds the end of the arguments by this null pointer.
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    // Success means that the opener was started, not that a page was shown.
    if (rc != 0) return false;
    Children().push_back(pid);
    return true;
}

struct LauncherState {
    Browser::Launcher launcher;
};
Browser::Launcher& CurrentLauncher() {
    return RunState::Get<LauncherState>().launcher;
}

// The prefix must be in lower case, since just the text is lowered.
bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool Browser::IsOpenableUrl(const std::string& url) {
    size_t schemeLength = StartsWithNoCase(url, "https://") ? 8 : StartsWithNoCase(url, "http://") ? 7 : 0;
    if (schemeLength == 0 || url.size() == schemeLength) return false;
    // No blanks or control characters: the address is one argument and nothing else.
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool Browser::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Error("Not opening \"{}\": only http and https links are opened", LogText(url));
        return false;
    }
    // A launcher that was set runs even in a headless run.
    if (!CurrentLauncher() && Application::isHeadless()) {
        Log::Info("Headless: not opening \"{}\"", url);
        return false;
    }
    std::vector<std::string> argv{"xdg-open", url};
    bool ok = CurrentLauncher() ? CurrentLauncher()(argv) : SpawnOpener(argv);
    if (!ok) Log::Error("Could not open \"{}\" in the browser", url);
    return ok;
}

void Browser::SetLauncher(Launcher launcher) {
    CurrentLauncher() = std::move(launcher);
}

}  // namespace platform
