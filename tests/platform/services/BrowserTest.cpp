/*
 * Runs links through Browser::OpenUrl and checks which ones reach the launcher and in what form.
 * SetLauncher swaps in a lambda, so no program is started and the test decides whether a launch
 * succeeds. Both refusal and launcher failure must come back as false and leave an error in the
 * log. The launcher is static state, so the last line of each test sets it back to null.
 */
#include "platform/core/Log.h"
#include "platform/services/Browser.h"

#include <gtest/gtest.h>

using platform::Browser;

TEST(Browser, OpensOnlyPlainWebLinksAsOneArgument) {
    std::vector<std::vector<std::string>> launched;
    Browser::SetLauncher([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"HTTP://example.org", true},
        {"http://example.org/a?b=c;d", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"https://", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--new-window", false},
        {"-https://example.org", false},
        {" https://example.org", false},
        {"", false},
    };
    platform::LogCapture log;
    int refused = 0;
    for (const auto& c : cases) {
        refused += c.opened ? 0 : 1;
        // Emptied per case, so a size of 1 below means one launch for this very link.
        launched.clear();
        EXPECT_EQ(Browser::OpenUrl(c.url), c.opened) << c.url;
        if (c.opened) {
            ASSERT_EQ(launched.size(), 1u);
            EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", c.url}));
        } else {
            EXPECT_TRUE(launched.empty()) << c.url;
        }
    }
    // The nine refused links give one error each, and the three accepted ones add none.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), refused);
    Browser::SetLauncher(nullptr);
}

TEST(Browser, FailedLauncherIsReportedAsFailure) {
    Browser::SetLauncher([](const std::vector<std::string>&) { return false; });
    platform::LogCapture log;
    EXPECT_FALSE(Browser::OpenUrl("https://example.org"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Could not open"));
    Browser::SetLauncher(nullptr);
}
