/*
 * Tests typed preference values that cache what they read from a shared key-value store, and
 * helpers that keep byte arrays there as Base64 text. Every test opens the store on a folder of
 * its own and clears it afterwards. The save counter is compared with a reading taken inside the
 * test, showing which calls write the file and which are skipped because the cached value already
 * matches.
 */
#include <gtest/gtest.h>

#include "frame/prefs/PlayerPrefsBoolValue.h"
#include "frame/prefs/PlayerPrefsExtensions.h"
#include "frame/prefs/PlayerPrefsIntValue.h"
#include "frame/prefs/PlayerPrefsStringValue.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

#include <filesystem>

namespace {

using platform::Prefs;

class PlayerPrefsValues : public testing::Test {
protected:
    void SetUp() override {
        // The folder carries the run's seed and the test's name, so tests do not meet in one file.
        // Anything an aborted run left there is removed before the store opens.
        folder = std::filesystem::temp_directory_path() /
                 ("blockyard_prefs_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Prefs::Open((folder / "prefs.json").string());
    }
    void TearDown() override {
        // Clears the store itself too, since deleting the folder alone would not touch entries
        // held in memory.
        Prefs::DeleteAll();
        std::filesystem::remove_all(folder);
    }
    // Reads the store back from its file, as the next run would.
    void Reopen() { Prefs::Open((folder / "prefs.json").string()); }

    std::filesystem::path folder;
};

TEST_F(PlayerPrefsValues, IntWritesOnlyOnChangeAndSavesAtOnce) {
    PlayerPrefsIntValue level("PP_CLDNX", 7);
    EXPECT_EQ(level.Value(), 7);
    EXPECT_FALSE(level.HasSavedValue());
    int saves = Prefs::SaveCount();
    // Equal to the cached default, so nothing is written and the key stays absent; reading a
    // default does not count as having a saved value.
    level.SetValue(7);
    EXPECT_EQ(Prefs::SaveCount(), saves);
    EXPECT_FALSE(level.HasSavedValue());
    level.SetValue(8);
    EXPECT_EQ(Prefs::SaveCount(), saves + 1);
    EXPECT_TRUE(level.HasSavedValue());
    Reopen();
    // A fresh object is needed, as the old one would answer from its cache. The result 8 differs
    // from the default 7, so it must come from the file.
    EXPECT_EQ(PlayerPrefsIntValue("PP_CLDNX", 7).Value(), 8);
}

TEST_F(PlayerPrefsValues, CachedValueIsReadOnceWhenMade) {
    PlayerPrefsIntValue count("Inttntsfk", 0);
    // Written past the cached object, which goes on answering 0; only an object made afterwards
    // sees 3.
    Prefs::SetInt("Inttntsfk", 3);
    EXPECT_EQ(count.Value(), 0);
    EXPECT_EQ(PlayerPrefsIntValue("Inttntsfk", 0).Value(), 3);
}

TEST_F(PlayerPrefsValues, BoolReadsAnyNonZeroAsTrueAndStoresOneOrZero) {
    Prefs::SetInt("MSCENBLDPRFSVL", 5);
    PlayerPrefsBoolValue music("MSCENBLDPRFSVL", false);
    EXPECT_TRUE(music.Value());
    int saves = Prefs::SaveCount();
    music.SetValue(true);
    EXPECT_EQ(Prefs::SaveCount(), saves);
    // The cached value is already true, so the stored 5 is not tidied up to 1. It changes with the
    // first real change of value.
    EXPECT_EQ(Prefs::GetInt("MSCENBLDPRFSVL"), 5);
    music.SetValue(false);
    EXPECT_EQ(Prefs::GetInt("MSCENBLDPRFSVL"), 0);
    music.SetValue(true);
    EXPECT_EQ(Prefs::GetInt("MSCENBLDPRFSVL"), 1);
    EXPECT_TRUE(PlayerPrefsBoolValue("SFXENBLDPRFSVL", true).Value());
}

TEST_F(PlayerPrefsValues, StringTellsMissingFromEmpty) {
    PlayerPrefsStringValue text("PP_Text", std::string());
    int saves = Prefs::SaveCount();
    // No value differs from the empty default, so this counts as a change and is saved.
    text.SetValue(std::nullopt);
    EXPECT_EQ(Prefs::SaveCount(), saves + 1);
    EXPECT_FALSE(text.Value().has_value());
    text.SetValue("abc");
    // Built separately but with equal characters: the comparison is by content, so the two calls
    // add one save between them.
    text.SetValue(std::string("ab") + "c");
    EXPECT_EQ(Prefs::SaveCount(), saves + 2);
    EXPECT_EQ(Prefs::GetString("PP_Text"), "abc");
    EXPECT_EQ(PlayerPrefsStringValue("PP_Text", std::nullopt).Value(), std::optional<std::string>("abc"));
    EXPECT_EQ(PlayerPrefsStringValue("PP_None", std::nullopt).Value(), std::nullopt);
}

TEST_F(PlayerPrefsValues, ByteArraysRoundTripThroughBase64) {
    // Base64 works in groups of three bytes. Lengths 1, 2, 3, 5 and 256 cover every remainder, and
    // the last array holds each byte value once.
    std::vector<std::vector<uint8_t>> arrays = {{0}, {1, 2}, {0xff, 0xfe, 0xfd}, {'M', 'a', 'n', 'y', '!'}};
    std::vector<uint8_t> all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<uint8_t>(i));
    arrays.push_back(all);
    for (const auto& bytes : arrays) {
        ASSERT_TRUE(PlayerPrefsExtensions::SetBytesArray("PP_Quests", bytes));
        auto back = PlayerPrefsExtensions::GetBytesArray("PP_Quests");
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, bytes);
    }
    const uint8_t man[] = {'M', 'a', 'n'};
    const uint8_t ma[] = {'M', 'a'};
    EXPECT_EQ(PlayerPrefsExtensions::ToBase64(man), "TWFu");
    // Two bytes fill three digits, and one padding sign completes the group of four.
    EXPECT_EQ(PlayerPrefsExtensions::ToBase64(ma), "TWE=");
}

TEST_F(PlayerPrefsValues, ByteArrayFailures) {
    platform::LogCapture log;
    int saves = Prefs::SaveCount();
    // An empty array is refused before anything is stored: the call returns false, logs the key's
    // name and creates no entry.
    EXPECT_FALSE(PlayerPrefsExtensions::SetBytesArray("PP_Quests", {}));
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Error, "The bytes array cannot have 0 entries when setting PP_Quests"));
    EXPECT_FALSE(Prefs::HasKey("PP_Quests"));

    auto missing = PlayerPrefsExtensions::GetBytesArray("PP_Missing");
    // A missing key yields an empty array, while text that cannot be decoded yields no array, so
    // callers can tell the two apart.
    ASSERT_TRUE(missing.has_value());
    EXPECT_TRUE(missing->empty());

    // One text for each way to fail: a length that is not a multiple of four, a character outside
    // the alphabet, too much padding, and padding at the front.
    for (const char* bad : {"abc", "ab!d", "a===", "=abc"}) {
        Prefs::SetString("PP_Bad", bad);
        EXPECT_FALSE(PlayerPrefsExtensions::GetBytesArray("PP_Bad").has_value()) << bad;
    }
    EXPECT_EQ(Prefs::GetString("PP_Bad"), "=abc");  // a bad text is left as it is
    EXPECT_EQ(Prefs::SaveCount(), saves);           // byte arrays do not save the store themselves
}

}  // namespace
