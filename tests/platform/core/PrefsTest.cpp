#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

#include <filesystem>

using namespace platform;

TEST(PrefsTest, ValuesSurviveAReopen) {
    testing_support::TempDir dir;
    Prefs::Open(dir.File("prefs.json"));
    Prefs::SetInt("PP_CLDNX", 4);
    Prefs::SetFloat("Fac", 100.5f);
    Prefs::SetString("PP_S_TIME", "-8584");
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    ASSERT_TRUE(Prefs::Save());
    Prefs::Open(dir.File("prefs.json"));
    EXPECT_EQ(Prefs::GetInt("PP_CLDNX"), 4);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Fac"), 100.5f);
    EXPECT_EQ(Prefs::GetString("PP_S_TIME"), "-8584");
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_EQ(Prefs::GetInt("PP_S_TIME", 7), 7);  // a key of another type reads as absent
    EXPECT_FALSE(std::filesystem::exists(dir.File("prefs.json.tmp")));
}

TEST(PrefsTest, TornFileIsKeptAsideAndTheStoreStartsEmpty) {
    for (const char* torn : {R"({"int": {"PP_CLDNX": 4}, "flo)", "", "[1, 2]", R"({"int": {"a": "text"}})"}) {
        testing_support::TempDir dir;
        dir.Write("prefs.json", torn);
        LogCapture log;
        Prefs::Open(dir.File("prefs.json"));
        EXPECT_FALSE(Prefs::HasKey("PP_CLDNX")) << torn;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "unreadable")) << torn;
        EXPECT_TRUE(std::filesystem::exists(dir.File("prefs.json.bad"))) << torn;
        Prefs::SetInt("after", 1);
        EXPECT_TRUE(Prefs::Save());
        Prefs::Open(dir.File("prefs.json"));
        EXPECT_EQ(Prefs::GetInt("after"), 1) << torn;
    }
}
