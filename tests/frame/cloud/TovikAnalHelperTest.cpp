/*
 * Sends analytics events through TovikAnalHelper, reads them back from the recorded lines and
 * checks their names and parameters. A second test pins the text that each enumerator has in those
 * events.
 */
#include "frame/cloud/TovikAnalHelper.h"
#include "frame/kit/KitFixture.h"

class TovikAnalHelperTest : public KitFixture {};

TEST_F(TovikAnalHelperTest, ParametersStayValidJsonWhateverTheText) {
    Kit();
    // Quotes, backslashes, a line break and a tab all need escaping in JSON, so text pasted in as
    // it is would break the parameters.
    const std::string id = "user\"with\\odd\ncharacters";
    const std::string error = "HTTP 500: \"boom\" \\ \t end";
    TovikAnalHelper::SendAuthServer(AuthenticationType::DeviceId, id, error);
    TovikAnalHelper::SendReadStorageError(id, error);
    TovikAnalHelper::SendSelectProgress(CloudSave::SaveCreationType::Non, id);
    TovikAnalHelper::SendAuthPlatform(AuthenticationType::GooglePlayGames, "");
    auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 4u);
    std::vector<platform::Json> params;
    for (const auto& line : lines) {
        // The parameters are a JSON text inside a JSON line, so they are parsed a second time
        // here. Comparing the result with id and error then shows that the escaping lost nothing.
        auto param = platform::ParseJson(line["param"].get<std::string>());
        ASSERT_TRUE(param) << line.dump();
        params.push_back(*param);
    }
    EXPECT_EQ(lines[0]["name"], "qvs_auth_server");
    EXPECT_EQ(params[0], (platform::Json{{"type", "device"}, {"qvs_id", id}, {"error", error}}));
    EXPECT_EQ(lines[1]["name"], "qvs_read_storage_error");
    EXPECT_EQ(params[1], (platform::Json{{"qvs_id", id}, {"error", error}}));
    EXPECT_EQ(params[2]["result"], "non");
    // Compared as raw text, because a comparison of parsed values would not notice white space. An
    // empty error is still sent as a member.
    EXPECT_EQ(lines[3]["param"], R"({"type":"gpgs","error":""})") << "members in order, no white space";
}

// The texts end up in recorded events, as device and gpgs do above, so changing one changes what
// is reported.
TEST(TovikAnalHelperNamesTest, TypesHaveTheirEventTexts) {
    const std::pair<AuthenticationType, const char*> types[] = {{AuthenticationType::GooglePlayGames, "gpgs"},
                                                                {AuthenticationType::GameCenter, "gc"},
                                                                {AuthenticationType::FaceBook, "fb"},
                                                                {AuthenticationType::DeviceId, "device"},
                                                                {AuthenticationType::NoN, "non"}};
    for (auto [type, text] : types)
        EXPECT_EQ(TovikAnalHelper::ToStringForEvents(type), text);
    EXPECT_EQ(TovikAnalHelper::ToStringForEvents(CloudSave::SaveCreationType::FromCurrentDevice), "local");
    EXPECT_EQ(TovikAnalHelper::ToStringForEvents(CloudSave::SaveCreationType::CloudSave), "server");
    EXPECT_EQ(TovikAnalHelper::ToStringForEvents(CloudSave::SaveCreationType::Non), "non");
}
