/*
 * Drives sign-in from the request to its final state and checks what is reported, what is stored
 * on disk and what is kept out of analytics. Where the platform is asked, StartAuthentication
 * leaves the controller in progress until Answer ticks the kit and the reply arrives, so results
 * are read after that. The kit takes its settings from a file, which therefore has to be written
 * before the kit is built. Account and install secret lie in the test's data folder and outlive a
 * reset of the kit, which is how a restart is imitated.
 */
#include "TestSupport.h"
#include "frame/cloud/AuthenticationController.h"
#include "frame/kit/VxManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/KitStandIn.h"
#include "platform/services/LocalSignIn.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

using State = AuthenticationController::AuthenticationState;

class AuthenticationControllerTest : public ::testing::Test {
protected:
    // The kit manager is a singleton that outlives the fixture, so it is reset before and after a
    // test; a waiting sign-in or old settings would otherwise reach the next one.
    void SetUp() override { VxManager::ResetInstance(); }
    void TearDown() override { VxManager::ResetInstance(); }
    // The reset follows the write, so that the next Instance() call sets up a kit that finds the
    // new file.
    void UseSettings(const std::string& json) {
        folders.data.Write("kit_settings.json", json);
        VxManager::ResetInstance();
    }
    void Answer() { VxManager::Instance().Kit().Tick(); }
    // Reads the analytics file as one JSON object per line and keeps the custom events of the
    // given name. A file that does not exist gives no lines and so an empty result, which the row
    // without an event relies on. The param field is itself JSON held in a string, so callers
    // parse it a second time.
    std::vector<platform::Json> Events(const std::string& name) const {
        std::vector<platform::Json> out;
        std::ifstream in(folders.data.File("kit_analytics.jsonl"));
        for (std::string line; std::getline(in, line);) {
            auto json = platform::Json::parse(line);
            if (json["event"] == "custom_event" && json["name"] == name) out.push_back(json);
        }
        return out;
    }

    // Declared before the engine and so destroyed after it: the folders still exist while the
    // engine shuts down.
    testing_support::ScopedGameFolders folders;
    platform::Engine engine;
};

// One row: the platform's answer and the switches, then the expected result. hasAccount stands for
// the Google id and the custom id together, while hasDevice can be true without them, as in a
// sign-in by device id.
struct SignInCase {
    const char* outcome;
    bool serviceAvailable;
    bool alwaysUseService;
    bool deviceIdAllowed;
    State expected;
    AuthenticationType type;
    bool hasAccount;
    bool hasDevice;
    const char* eventError;  // nullptr: no event
};

TEST_F(AuthenticationControllerTest, SignInPathsEndInTheirStates) {
    // The last three rows have no service. With the device id allowed, sign-in succeeds without an
    // account; with nothing allowed it fails and sends no event; with alwaysUseService set the
    // platform is used all the same.
    const SignInCase cases[] = {
        {"success", true, false, false, State::Authenticated, AuthenticationType::GooglePlayGames, true, true, ""},
        {"failure", true, false, false, State::Failed, AuthenticationType::GooglePlayGames, false, false, "Failed"},
        {"cancel", true, false, false, State::Failed, AuthenticationType::GooglePlayGames, false, false, "Canceled"},
        {"success", false, false, true, State::Authenticated, AuthenticationType::DeviceId, false, true, ""},
        {"success", false, false, false, State::Failed, AuthenticationType::NoN, false, false, nullptr},
        {"success", false, true, false, State::Authenticated, AuthenticationType::GooglePlayGames, true, true, ""},
    };
    for (const SignInCase& c : cases) {
        SCOPED_TRACE(std::string(c.outcome) + (c.serviceAvailable ? " service" : " no service") +
                     (c.alwaysUseService ? " always" : "") + (c.deviceIdAllowed ? " device allowed" : ""));
        // Removed so that events of earlier rows do not count towards the single one expected
        // below.
        std::filesystem::remove(folders.data.File("kit_analytics.jsonl"));
        UseSettings(std::string(R"({"signInOutcome": ")") + c.outcome + R"(", "signInServiceAvailable": )" +
                    (c.serviceAvailable ? "true" : "false") + "}");
        AuthenticationController auth;
        auth.alwaysUseGooglePlayServices = c.alwaysUseService;
        auth.deviceIdForAuthentication = c.deviceIdAllowed;
        std::vector<State> seen;
        auto sub = auth.OnChangeState.Subscribe([&](State s) { seen.push_back(s); });
        auth.StartAuthentication(true, false);
        Answer();
        EXPECT_EQ(auth.State(), c.expected);
        EXPECT_EQ(seen.back(), c.expected);
        EXPECT_EQ(auth.Data().authenticationType, c.type);
        EXPECT_EQ(auth.Data().HasGoogle(), c.hasAccount);
        EXPECT_EQ(auth.Data().HasCustomId(), c.hasAccount);
        EXPECT_EQ(auth.Data().HasDeviceId(), c.hasDevice);
        // isFailed is narrower than the Failed state: the row with neither service nor device id
        // ends in Failed with isFailed false, because its type stays NoN.
        EXPECT_EQ(auth.Data().isFailed, c.expected == State::Failed && c.type == AuthenticationType::GooglePlayGames);
        auto events = Events("qvs_auth_platform");
        if (!c.eventError) {
            EXPECT_TRUE(events.empty());
            continue;
        }
        // An assertion and not an expectation, since events[0] must not be read from an empty
        // vector.
        ASSERT_EQ(events.size(), 1u);
        auto param = platform::Json::parse(events[0]["param"].get<std::string>());
        EXPECT_EQ(param["error"], c.eventError);
        EXPECT_EQ(param["type"], c.type == AuthenticationType::DeviceId ? "device" : "gpgs");
    }
}

TEST_F(AuthenticationControllerTest, StateChangesOnceAndAPressWhileWaitingDoesNothing) {
    UseSettings(R"({"signInOutcome": "failure"})");
    AuthenticationController auth;
    int raised = 0;
    auto sub = auth.OnChangeState.Subscribe([&](State) { ++raised; });
    // A new controller already holds NoN, so this call changes nothing.
    auth.SetState(State::NoN);
    EXPECT_EQ(raised, 0) << "the same state raises nothing";

    auth.StartAuthentication(false, true);
    EXPECT_EQ(auth.State(), State::InProgress);
    // The second press comes before the answer: raised stays at 1, from the move to InProgress.
    auth.StartAuthentication(false, true);
    EXPECT_EQ(raised, 1);
    Answer();
    EXPECT_EQ(auth.State(), State::Failed);
    // The kit must be done waiting here, so that the InProgress seen after the retry belongs to a
    // new request.
    EXPECT_FALSE(VxManager::Instance().Kit().SignIn().IsWaiting());

    // A retry after a failure goes through the platform again.
    auth.StartAuthentication(false, true);
    EXPECT_EQ(auth.State(), State::InProgress);
}

TEST_F(AuthenticationControllerTest, TheAccountIsReachedByASecretKeptOwnerOnly) {
    UseSettings(R"({"signInOutcome": "success"})");
    AuthenticationController auth;
    auth.StartAuthentication(true, false);
    Answer();
    ASSERT_TRUE(auth.IsAuthenticated());
    // Copied, so the ids can still be compared after the reset and the second sign-in.
    const AuthenticationData data = auth.Data();
    EXPECT_NE(*data.customId, *data.googleId) << "the public id is not the credential";
    EXPECT_EQ(data.customId->size(), 64u);
    // A byte is written as two hex digits, so 32 bytes make 64 characters.
    EXPECT_EQ(data.deviceId->size(), 64u) << "32 random bytes, not a machine id";
    using std::filesystem::perms;
    for (const char* file : {"local_account.json", "install_secret"}) {
        auto mode = std::filesystem::status(folders.data.File(file)).permissions();
        // The mask leaves the owner's rights out: mode 0600 gives none, while 0640 would leave the
        // group's read bit and fail.
        EXPECT_EQ(mode & (perms::group_all | perms::others_all), perms::none) << file;
    }
    // The file is searched as raw text, so an id is found whichever field or event it stands in.
    std::ifstream in(folders.data.File("kit_analytics.jsonl"));
    std::string analytics((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(analytics.find(*data.customId), std::string::npos);
    EXPECT_EQ(analytics.find(*data.deviceId), std::string::npos);

    // A second sign-in (a restart) finds the same account and install.
    VxManager::ResetInstance();
    AuthenticationController again;
    again.StartAuthentication(true, false);
    Answer();
    EXPECT_EQ(again.Data().customId, data.customId);
    EXPECT_EQ(again.Data().deviceId, data.deviceId);
}

TEST_F(AuthenticationControllerTest, ABrokenAccountFileFailsTheSignInAndIsKept) {
    UseSettings(R"({"signInOutcome": "success"})");
    // This is valid JSON and the platform answers with success, so the failure has to come from
    // the account's content.
    folders.data.Write("local_account.json", R"({"userId": 5})");
    platform::LogCapture log;
    AuthenticationController auth;
    auth.StartAuthentication(false, false);
    Answer();
    EXPECT_EQ(auth.State(), State::Failed);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "cannot be read"));
    std::ifstream in(folders.data.File("local_account.json"));
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The text must be unchanged: writing a new account over it would destroy whatever the old
    // file could still tell.
    EXPECT_EQ(kept, R"({"userId": 5})");
}

TEST_F(AuthenticationControllerTest, TheInstallSecretIsReadWithoutTheWhiteSpaceAroundIt) {
    UseSettings("{}");
    const std::string secret = "ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221100";
    // White space at both ends is cut off, and exactly 64 lower-case hex digits must remain.
    // Dropping the first digit leaves 63, " x" leaves extra text after the secret, and upper-case
    // digits are refused too.
    const std::pair<std::string, bool> cases[] = {
        {secret, true},
        {secret + "\n", true},
        {secret + "\r\n", true},
        {" \t" + secret + "\n\n", true},
        {secret.substr(1) + "\n", false},
        {"\n", false},
        {secret + " x", false},
        {"FFEEDDCCBBAA99887766554433221100FFEEDDCCBBAA99887766554433221100", false},
    };
    for (const auto& [text, read] : cases) {
        SCOPED_TRACE(text);
        folders.data.Write("install_secret", text);
        AuthenticationController auth;
        // A file that is present but refused gives no id instead of a newly made one, and the tag
        // is there exactly when the id is.
        EXPECT_EQ(auth.GetDeviceId(), read ? std::optional(secret) : std::nullopt);
        EXPECT_EQ(auth.GetDeviceTag().has_value(), read);
    }
}
