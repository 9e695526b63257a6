/*
 * Checks placeholder substitution by itself and then together with table lookup. Load picks one
 * language from a JSON table in the resources folder, and Get finds the key's text there and fills
 * in the values. When the table, the language or the entry can't be used, the key itself serves as
 * the text.
 */
#include "TestSupport.h"
#include "platform/core/Log.h"
#include "platform/services/KitStrings.h"

#include <gtest/gtest.h>

using platform::KitStrings;

TEST(KitStrings, SubstitutesUpToFiveValues) {
    struct Case {
        const char* text;
        KitStrings::Values values;
        const char* expected;
    };
    // Indices 0 to 4 are placeholders and anything else stays as written. Doubled braces are no
    // escape: in "{{0}}" the inner part is replaced and the outer pair remains.
    const Case cases[] = {
        {"Level {0}", {"3"}, "Level 3"},
        {"{1}/{0}", {"a", "b"}, "b/a"},
        {"{0}{1}{2}{3}{4}", {"a", "b", "c", "d", "e"}, "abcde"},
        {"{0} and {0}", {"x"}, "x and x"},
        {"{1} missing", {"x"}, "{1} missing"},  // an absent value leaves its placeholder
        {"{5} {0}", {"x", "y", "z", "u", "v"}, "{5} x"},
        {"{0", {"x"}, "{0"},
        {"{{0}}", {"x"}, "{x}"},
        {"{0}", {"{1}", "y"}, "{1}"},  // a value is not substituted again
        {"", {"x"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KitStrings::Substitute(c.text, c.values), c.expected) << c.text;
}

TEST(KitStrings, ReadsTheLanguageAndFallsBackToTheKey) {
    testing_support::ScopedGameFolders folders;
    folders.resources.Write("Strings.json",
                            R"({"English": {"LEVEL_WITH_CURRENT": "Level {0}", "BAD": 3}, "German": {}})");
    platform::LogCapture log;
    KitStrings strings;
    strings.Load("Strings", "English");
    EXPECT_EQ(strings.Get("LEVEL_WITH_CURRENT", {"7"}), "Level 7");
    // The key that stands in for the missing text is substituted as well.
    EXPECT_EQ(strings.Get("UNKNOWN_{0}", {"x"}), "UNKNOWN_x");
    EXPECT_EQ(strings.Get("BAD", {}), "BAD");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "\"BAD\""));
}

TEST(KitStrings, BrokenOrMissingTableIsLoggedAndKeysStand) {
    testing_support::ScopedGameFolders folders;
    folders.resources.Write("Broken.json", R"({"English": {"A": )");
    folders.resources.Write("NoLanguage.json", R"({"German": {"A": "a"}})");
    // Three ways to fail: JSON that is cut off, a table without English, and no file.
    for (const char* table : {"Broken", "NoLanguage", "Missing"}) {
        SCOPED_TRACE(table);
        platform::LogCapture log;
        KitStrings strings;
        strings.Load(table, "English");
        // Counted before Get, so the one error comes from Load.
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
        EXPECT_EQ(strings.Get("A", {}), "A");
    }
}
