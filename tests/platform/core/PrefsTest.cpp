/*
 * Checks that the preferences store keeps typed values across a save and reopen, and that damaged
 * or unreadable files cost as little as possible. Most tests write a file by hand, open it and
 * look at the values, the log and the files left in the folder. Prefs is one static store, so each
 * Open replaces what was loaded before, and reopening after Save shows what really reached the
 * disk. Damaged text is copied to a ".bad" file, while a file that cannot be read is left
 * untouched and Save refuses to replace it.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <chrono>
#include <filesystem>
#include <fstream>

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
    // The key holds text that looks like a number, and it is still not converted.
    EXPECT_EQ(Prefs::GetInt("PP_S_TIME", 7), 7);  // a key of another type reads as absent
    EXPECT_FALSE(std::filesystem::exists(dir.File("prefs.json.tmp")));
}

namespace {

// Binary mode keeps the bytes as they are, so a copy can be compared exactly. A file that doesn't
// exist reads as empty text.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(PrefsTest, ABadValueDropsOnlyItsKey) {
    struct Case {
        const char* what;
        std::string badPart;  // one member of a section, or a whole section
    };
    // Deep enough that a reader calling itself once per level would risk running out of stack.
    const std::string deep = std::string(70000, '[') + std::string(70000, ']');
    const Case cases[] = {
        {"text for money", R"("int": {"Fpsfmnk": "lots"})"},
        {"float beyond int", R"("int": {"Fpsfmnk": 1e20})"},
        {"2^40", R"("int": {"Fpsfmnk": 1099511627776})"},
        {"int max + 1", R"("int": {"Fpsfmnk": 2147483648})"},
        {"beyond 64 bits", R"("int": {"Fpsfmnk": 123456789012345678901234567890})"},
        {"NaN", R"("int": {"Fpsfmnk": NaN})"},
        {"Infinity", R"("float": {"Fpsfmnk": -Infinity})"},
        {"float overflow", R"("float": {"Fpsfmnk": 1e39})"},
        {"not a number", R"("float": {"Fpsfmnk": 1.2.3})"},
        {"true", R"("int": {"Fpsfmnk": true})"},
        {"missing value", R"("int": {"Fpsfmnk": })"},
        {"bad escape", R"("string": {"Fpsfmnk": "a\qb"})"},
        {"lone surrogate", R"("string": {"Fpsfmnk": "\ud800"})"},
        {"non-UTF-8 value", "\"string\": {\"Fpsfmnk\": \"a\xff\"}"},
        {"non-UTF-8 key", "\"int\": {\"Fps\xc3\x28\": 5}"},
        {"number for text", R"("string": {"Fpsfmnk": 5})"},
        {"a list as a value", R"("int": {"Fpsfmnk": [1, {"a": 2}]})"},
        {"deep nesting", R"("int": {"Fpsfmnk": )" + deep + "}"},
        {"a list for a section", R"("int": [1, 2])"},
        {"text for a section", R"("float": "x")"},
    };
    for (const Case& c : cases) {
        testing_support::TempDir dir;
        // The damage sits in the middle, with good sections on both sides. Many cases thereby give
        // the file two sections of the same name, for example "int" with the bad key and later
        // "int" with PP_CLDNX, and the good keys of both have to be read.
        std::string text = R"({"string": {"PP_S_TIME": "-8584", "tail": "z"}, )" + c.badPart +
                           R"(, "float": {"Fac": 2.5}, "int": {"PP_CLDNX": 4, "BMS_CLDKN": 1}})";
        dir.Write("prefs.json", text);
        LogCapture log;
        Prefs::Open(dir.File("prefs.json"));
        EXPECT_FALSE(Prefs::HasKey("Fpsfmnk")) << c.what;
        // The fallback of 10 shows that the dropped key reads as absent and not as zero or as a
        // clamped number.
        EXPECT_EQ(Prefs::GetInt("Fpsfmnk", 10), 10) << c.what;
        EXPECT_EQ(Prefs::GetInt("PP_CLDNX"), 4) << c.what;
        EXPECT_EQ(Prefs::GetInt("BMS_CLDKN"), 1) << c.what;
        EXPECT_EQ(Prefs::GetString("PP_S_TIME"), "-8584") << c.what;
        EXPECT_EQ(Prefs::GetString("tail"), "z") << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "is dropped")) << c.what;
        EXPECT_EQ(ReadText(dir.File("prefs.json.bad")), text) << c.what;
        // Log entries stay short even when the bad value is 140000 characters long.
        for (const auto& e : log.Entries())
            EXPECT_LT(e.message.size(), 400u) << c.what;
        ASSERT_TRUE(Prefs::Save()) << c.what;
        Prefs::Open(dir.File("prefs.json"));
        EXPECT_EQ(Prefs::GetInt("PP_CLDNX"), 4) << c.what;
        EXPECT_FLOAT_EQ(Prefs::GetFloat("Fac"), 2.5f) << c.what;
    }
}

TEST(PrefsTest, IntSectionKeepsEveryIntAndRefusesTheRest) {
    testing_support::TempDir dir;
    dir.Write("prefs.json",
              R"({"int": {"max": 2147483647, "min": -2147483648, "over": 2147483648, "under": -2147483649,)"
              R"( "frac": 5.7, "exp": 3e2, "big": 2147483648.0}, "float": {"whole": 3, "fmax": 3.4e38}})");
    Prefs::Open(dir.File("prefs.json"));
    EXPECT_EQ(Prefs::GetInt("max"), 2147483647);
    // Written as a subtraction because 2147483648 alone does not fit an int literal.
    EXPECT_EQ(Prefs::GetInt("min"), -2147483647 - 1);
    EXPECT_EQ(Prefs::GetInt("frac"), 5);
    EXPECT_EQ(Prefs::GetInt("exp"), 300);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("whole"), 3.0f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("fmax"), 3.4e38f);
    // A fallback other than zero tells a refused key from one stored as 0.
    for (const char* refused : {"over", "under", "big"})
        EXPECT_EQ(Prefs::GetInt(refused, -7), -7) << refused;
}

TEST(PrefsTest, TornFileKeepsWhatPrecedesTheTearAndSeveralGenerationsAside) {
    struct Case {
        const char* text;
        bool keepsLevel;
    };
    // In the first two cases the level is complete before the tear, even where its section is
    // never closed. The last three hold no object to take values from, so the level falls back to
    // 0.
    const Case cases[] = {
        {R"({"int": {"PP_CLDNX": 4}, "flo)", true},
        {R"({"int": {"PP_CLDNX": 4, "Fpsfmnk": "unterminated)", true},
        {R"({"int": {"PP_CLDNX": 4}} trailing)", true},
        {"", false},
        {"[1, 2]", false},
        {"\"int\"", false},
    };
    // One folder serves all cases, so the files set aside pile up from case to case.
    testing_support::TempDir dir;
    for (const Case& c : cases) {
        dir.Write("prefs.json", c.text);
        LogCapture log;
        Prefs::Open(dir.File("prefs.json"));
        EXPECT_EQ(Prefs::GetInt("PP_CLDNX"), c.keepsLevel ? 4 : 0) << c.text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "unreadable")) << c.text;
        EXPECT_EQ(ReadText(dir.File("prefs.json.bad")), c.text);
        Prefs::SetInt("after", 1);
        // A torn file doesn't block saving, as its text has already been set aside.
        EXPECT_TRUE(Prefs::Save());
        Prefs::Open(dir.File("prefs.json"));
        EXPECT_EQ(Prefs::GetInt("after"), 1) << c.text;
    }
    // Each torn file is kept; the oldest beyond five generations is dropped.
    EXPECT_EQ(ReadText(dir.File("prefs.json.bad.1")), cases[4].text);
    // Six files were torn: case 5 is in ".bad", cases 4 to 1 are in ".bad.1" to ".bad.4", and case
    // 0 has dropped off the end.
    EXPECT_EQ(ReadText(dir.File("prefs.json.bad.4")), cases[1].text);
    EXPECT_FALSE(std::filesystem::exists(dir.File("prefs.json.bad.5")));
}

TEST(PrefsTest, FileThatCannotBeReadIsKeptAndNotWrittenOver) {
    testing_support::TempDir dir;
    // Root reads through permissions, so a folder and a pipe stand for a file that exists but cannot be read.
    std::filesystem::create_directories(dir.path() / "folder.json" / "inside");
    // A pipe without a writer blocks a plain open for reading, so an Open that didn't allow for
    // this would hang here.
    ASSERT_EQ(::mkfifo(dir.File("pipe.json").c_str(), 0600), 0);
    for (const char* name : {"folder.json", "pipe.json"}) {
        LogCapture log;
        Prefs::Open(dir.File(name));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be read")) << name;
        Prefs::SetInt("Fpsfmnk", 5);
        EXPECT_EQ(Prefs::GetInt("Fpsfmnk"), 5) << "play goes on in memory";
        EXPECT_FALSE(Prefs::Save()) << name;
        // The second refusal must stay silent: the count below expects a single message for both
        // saves.
        EXPECT_FALSE(Prefs::Save()) << name;
        int refusals = 0;
        for (const auto& e : log.Entries())
            refusals += e.message.find("not written over") != std::string::npos;
        EXPECT_EQ(refusals, 1) << name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "folder.json" / "inside"));
    EXPECT_TRUE(std::filesystem::is_fifo(dir.path() / "pipe.json"));
    EXPECT_FALSE(std::filesystem::exists(dir.File("pipe.json.bad")));
}

TEST(PrefsTest, ManyKeysLoadAndSaveInLinearTime) {
    testing_support::TempDir dir;
    std::string text = R"({"int": {)";
    const int count = 100000;
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + fmt::format("\"k{}\": {}", i, i);
    text += "}}";
    dir.Write("prefs.json", text);
    // The clock covers a load, a save and a second load of 100000 keys. The limit is wide, to tell
    // linear from quadratic work without failing on a slow machine.
    auto start = std::chrono::steady_clock::now();
    Prefs::Open(dir.File("prefs.json"));
    EXPECT_EQ(Prefs::GetInt("k99999"), 99999);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Open(dir.File("prefs.json"));
    EXPECT_EQ(Prefs::GetInt("k12345"), 12345);
    // Quadratic loading took minutes at this size.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST(PrefsTest, TemporaryFileNeverFollowsAPlantedLink) {
    testing_support::TempDir dir;
    dir.Write("victim.txt", "precious");
    // The link stands where Save puts its temporary file; writing through it would overwrite the
    // victim's text.
    std::filesystem::create_symlink(dir.File("victim.txt"), dir.File("prefs.json.tmp"));
    Prefs::Open(dir.File("prefs.json"));
    Prefs::SetInt("PP_CLDNX", 3);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(ReadText(dir.File("victim.txt")), "precious");
    // symlink_status looks at the link itself. A plain exists would follow it to the victim and
    // report that file instead.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir.File("prefs.json.tmp"))));
    Prefs::Open(dir.File("prefs.json"));
    EXPECT_EQ(Prefs::GetInt("PP_CLDNX"), 3);
}
