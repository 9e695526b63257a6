/*
 * Covers how the kit's settings are read from JSON and how KitStandIn behaves with them.
 * ScopedGameFolders supplies the data and resources folders, where a test writes its files before
 * loading. The settings tests compare both the values and the number of logged errors, because a
 * bad field is meant to keep its default and be reported. The kit tests then look at
 * initialisation, remote configuration, analytics and the local answers. The override path and the
 * time scale are static, so tests that change them put them back.
 */
#include "TestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/KitStandIn.h"

#include <gtest/gtest.h>

#include <fstream>

using platform::KitSettings;
using platform::KitStandIn;
using platform::LogLevel;

TEST(KitSettings, MissingFileGivesDefaultsAndBrokenFileIsLogged) {
    testing_support::ScopedGameFolders folders;
    platform::LogCapture log;
    // A missing file is a normal case and logs nothing, unlike the cut-off JSON below, which gives
    // the same defaults and one error.
    KitSettings missing = KitSettings::Load(folders.data.File("none.json"));
    EXPECT_EQ(missing.initDelaySeconds, 0);
    EXPECT_EQ(missing.headlessAds, "claim");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    folders.data.Write("broken.json", "{\"initDelaySeconds\": ");
    KitSettings broken = KitSettings::Load(folders.data.File("broken.json"));
    EXPECT_EQ(broken.initDelaySeconds, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(KitSettings, ReadsAvailabilityPerPlacementAndLogsBadFields) {
    testing_support::ScopedGameFolders folders;
    folders.data.Write("kit_settings.json", R"({
        "initDelaySeconds": 2,
        "adDefault": 30,
        "adPlacements": {"ad_rewarded_pig": "never", "ad_rewarded_pet": "always", "odd": "sometimes"},
        "rewardedSeconds": "long",
        "androidAppSecret": "s3nm3nQ8be5cG7bv9gT2lj3eG8ao5lVd",
        "iosAppSecret": 7755331
    })");
    platform::LogCapture log;
    KitSettings s = KitSettings::LoadActive();
    EXPECT_EQ(s.initDelaySeconds, 2);
    EXPECT_EQ(s.AvailabilityOf("ad_rewarded_pig").mode, platform::AdAvailability::Mode::Never);
    EXPECT_EQ(s.AvailabilityOf("ad_rewarded_pet").mode, platform::AdAvailability::Mode::Always);
    // "other" has no entry of its own, so it takes adDefault, where a bare number means that many
    // seconds after the last close.
    EXPECT_EQ(s.AvailabilityOf("other").mode, platform::AdAvailability::Mode::AfterClose);
    EXPECT_EQ(s.AvailabilityOf("other").seconds, 30);
    EXPECT_EQ(s.rewardedSeconds, 5) << "a bad value keeps the default";
    // The three errors are for the unknown word "sometimes", the text given as rewardedSeconds and
    // the number given as iosAppSecret.
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_EQ(s.androidAppSecret, "s3nm3nQ8be5cG7bv9gT2lj3eG8ao5lVd");
    EXPECT_EQ(s.iosAppSecret, "");
    // Neither the accepted secret nor the one of the wrong type may show up in a message, even
    // though the latter has an error logged about its field.
    for (const auto& e : log.Entries()) {
        EXPECT_EQ(e.message.find("s3cr3t"), std::string::npos) << e.message;
        EXPECT_EQ(e.message.find("7755331"), std::string::npos) << e.message;
    }
}

TEST(KitSettings, CommandLineFileOverridesTheDataFolder) {
    testing_support::ScopedGameFolders folders;
    folders.data.Write("kit_settings.json", R"({"initDelaySeconds": 1})");
    folders.data.Write("other.json", R"({"initDelaySeconds": 4})");
    KitSettings::SetOverridePath(folders.data.File("other.json"));
    EXPECT_EQ(KitSettings::LoadActive().initDelaySeconds, 4);
    // Starts after the first override was read, so the count below belongs to the missing file
    // alone.
    platform::LogCapture log;
    KitSettings::SetOverridePath(folders.data.File("missing.json"));
    // The data folder's file holds 1, so a 0 here shows that a missing override does not fall back
    // to it.
    EXPECT_EQ(KitSettings::LoadActive().initDelaySeconds, 0) << "a named file that is missing gives the defaults";
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // Clears the override, which brings the data folder's file back into use. Left set, it would
    // also steer the tests that run later in this process.
    KitSettings::SetOverridePath("");
    EXPECT_EQ(KitSettings::LoadActive().initDelaySeconds, 1);
}

TEST(KitSettings, FileNamesStayInsideTheirFolders) {
    testing_support::ScopedGameFolders folders;
    // The last two names would end up inside the folder once resolved, yet they are refused too:
    // the rule goes by the parts of the name, not by where it leads.
    for (const char* name : {"../outside.json", "/etc/passwd", "a/../../b", "./x", "sub/../x"}) {
        // dump adds the quotes and any escapes, so the name can be pasted into the JSON text as it
        // is.
        const std::string quoted = platform::Json(name).dump();
        folders.data.Write("kit_settings.json", "{\"remoteConfigFile\": " + quoted + ", \"analyticsFile\": " + quoted +
                                                    ", \"stringsTable\": " + quoted + "}");
        platform::LogCapture log;
        KitSettings s = KitSettings::LoadActive();
        EXPECT_EQ(s.remoteConfigFile, "kit_remote_config.json") << name;
        EXPECT_EQ(s.analyticsFile, "kit_analytics.jsonl") << name;
        EXPECT_EQ(s.stringsTable, "KitStrings") << name;
        // One error for each of the three fields. The count is read before ResolveDataPath is
        // called, so it covers loading only.
        EXPECT_EQ(log.Count(LogLevel::Error), 3) << name;
        EXPECT_EQ(KitSettings::ResolveDataPath(name), "") << name;
    }
    // A plain subfolder is allowed, and the resolved path is the one under the data folder.
    folders.data.Write("kit_settings.json", R"({"remoteConfigFile": "kit/remote.json", "analyticsFile": "a.jsonl"})");
    KitSettings inside = KitSettings::LoadActive();
    EXPECT_EQ(inside.remoteConfigFile, "kit/remote.json");
    EXPECT_EQ(KitSettings::ResolveDataPath(inside.analyticsFile), folders.data.File("a.jsonl"));
    folders.data.Write("kit_settings.json", R"({"analyticsFile": ""})");
    // An empty name is a valid choice and does not bring the default name back.
    EXPECT_EQ(KitSettings::LoadActive().analyticsFile, "") << "no analytics file, as before";
}

TEST(KitSettings, AGameServerTimeoutOutsideItsRangeKeepsTheDefault) {
    testing_support::ScopedGameFolders folders;
    const struct {
        const char* value;
        // Both ends of the range, 0.5 and 600, are accepted. The huge values are finite doubles,
        // so they have to be caught by the range and not by the parser.
        double read;
    } cases[] = {{"0.5", 0.5}, {"600", 600}, {"0", 10}, {"-1", 10}, {"600.5", 10}, {"1e300", 10}, {"-1e300", 10}};
    for (const auto& c : cases) {
        folders.data.Write("kit_settings.json", std::string(R"({"gameServerTimeoutSeconds": )") + c.value + "}");
        platform::LogCapture log;
        EXPECT_EQ(KitSettings::LoadActive().gameServerTimeoutSeconds, c.read) << c.value;
        // The default of 10 doubles as the mark of a refused value, so a row that validly reads 10
        // would need another way to say it expects no error.
        EXPECT_EQ(log.Count(LogLevel::Error), c.read == 10 ? 1 : 0) << c.value;
    }
}

TEST(KitStandIn, BecomesInitialisedAfterTheRealTimeDelay) {
    testing_support::ScopedGameFolders folders;
    platform::Engine engine;
    KitSettings settings;
    settings.initDelaySeconds = 1;
    auto kit = std::make_shared<KitStandIn>(settings);
    // With game time stopped, only a delay counted in real time can run out.
    platform::Time::SetTimeScale(0);  // real time, not game time
    kit->Initialize({});
    EXPECT_FALSE(kit->IsInitialized());
    // Nine steps of 0.1 reach 0.9, short of the one-second delay.
    for (int i = 0; i < 9; ++i)
        engine.Step(0.1);
    EXPECT_FALSE(kit->IsInitialized());
    engine.Step(0.1);
    // A second step, because ten additions of 0.1 can land just below 1 in floating point.
    engine.Step(0.1);
    EXPECT_TRUE(kit->IsInitialized());
    platform::Time::SetTimeScale(1);

    // With no delay the kit is ready when Initialize returns, without an engine step.
    auto instant = std::make_shared<KitStandIn>(KitSettings{});
    instant->Initialize({});
    EXPECT_TRUE(instant->IsInitialized());
}

TEST(KitStandIn, RemoteConfigurationFileMissingOrBroken) {
    testing_support::ScopedGameFolders folders;
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file
        int errors;
        size_t members;
    };
    const Case cases[] = {
        {"absent", nullptr, 0, 0},
        {"broken", "{\"gemsData\": ", 1, 0},
        {"not an object", "[1, 2]", 1, 0},
        {"good", R"({"saveVersion": 3, "gemsData": {"useMathOnFinish": true}})", 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case wrote, so "absent" holds wherever it stands in the table.
        // Removing a file that isn't there is no error.
        std::filesystem::remove(folders.data.File("kit_remote_config.json"));
        if (c.text) folders.data.Write("kit_remote_config.json", c.text);
        platform::LogCapture log;
        auto kit = std::make_shared<KitStandIn>(KitSettings{});
        kit->Initialize({});
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors + 1);  // +1: these resources have no strings table
        // Stays an object even after a failed read, so callers can look up members without testing
        // its type first.
        EXPECT_TRUE(kit->RemoteConfig().is_object());
        EXPECT_EQ(kit->RemoteConfig().size(), c.members);
    }
}

TEST(KitStandIn, AnalyticsAreAppendedAsJsonLines) {
    testing_support::ScopedGameFolders folders;
    KitStandIn kit{KitSettings{}};
    // The quotes and the line break have to be escaped in the file. A raw break would split the
    // event over two lines, and parsing them below would throw.
    kit.Track("soft_income", {{"amount", 5}, {"place", "map \"x\"\n"}});
    kit.Track("application_loaded", platform::Json::object());
    // Read while the kit is still alive, so an event must have reached the file by the time Track
    // returns and not only when the kit is destroyed.
    std::ifstream in(folders.data.File("kit_analytics.jsonl"));
    std::string line;
    std::vector<platform::Json> lines;
    while (std::getline(in, line))
        lines.push_back(platform::Json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "soft_income");
    EXPECT_EQ(lines[0]["amount"], 5);
    EXPECT_EQ(lines[0]["place"], "map \"x\"\n");
    EXPECT_EQ(lines[1]["event"], "application_loaded");
}

TEST(KitStandIn, LocalAnswersAndSupportLink) {
    testing_support::ScopedGameFolders folders;
    KitSettings settings;
    settings.supportPageLink = "file:///etc/passwd";
    settings.privacyPolicyLink = "https://example.org/privacy";
    settings.gdprApplicable = true;
    settings.rateAppPopupShown = false;
    KitStandIn kit(settings);
    platform::LogCapture log;
    // The link comes back unchanged even though opening it is refused. The refusal shows only in
    // the log.
    EXPECT_EQ(kit.OpenSupportPage(""), "file:///etc/passwd");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "only http and https"));
    EXPECT_EQ(kit.PrivacyPolicyLink(), "https://example.org/privacy");
    EXPECT_EQ(kit.IsGdprApplicable(), std::optional<bool>(true));
    EXPECT_FALSE(kit.ShowRateAppPopup());
    kit.RevokeGdprConsent();
    EXPECT_TRUE(kit.ConsentRevoked());
}
