/*
 * Checks the save file of one GameSaveData instance, from its bytes up to its rotating copies on
 * disk. A file is a two-byte version followed by nine sections in fixed order, and the mask tells
 * which of the sections the instance holds. The tests build instances with Instance, fill them
 * through the Add methods and pass the written bytes, whole or damaged, to another instance of the
 * same mask. The last tests go through real files: the order of the copies, the version in their
 * names, and a process killed while it writes.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "frame/save/GameSaveData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

using platform::LogCapture;
using platform::LogLevel;
using Bytes = std::vector<uint8_t>;

namespace {

// The constructor takes its flags from bit 9 down to bit 1, so mask 512 sets the first and mask 2
// the last. Bit 0 has no flag and is ignored.
GameSaveData Instance(int mask) {
    auto has = [mask](int bit) { return (mask & (1 << bit)) != 0; };
    return GameSaveData(has(9), has(8), has(7), has(6), has(5), has(4), has(3), has(2), has(1));
}

std::shared_ptr<ItemsCountSaveData> Count(uint16_t n) {
    auto r = std::make_shared<ItemsCountSaveData>();
    r->Count = n;
    return r;
}

// The section a refusal names ("section 4 is malformed", "cut short before section 4"); 0 for the version.
int SectionNamedIn(const std::string& problem) {
    // The number starts 8 characters on, after "section ", and stoi stops at the first non-digit.
    // The 0 for a version refusal is below every section number, so the "<=" checks of the
    // corruption test then expect every section to be empty.
    const size_t at = problem.find("section ");
    return at == std::string::npos ? 0 : std::stoi(problem.substr(at + 8));
}

}  // namespace

TEST(GameSaveDataTest, TheFiveInstancesAndTheirMasks) {
    EXPECT_EQ(GameSaveData(true, false, false, false, false, false, false, false, false).mask, 512);
    // 110 is 64 + 32 + 8 + 4 + 2; the gap at 16 belongs to the instance built next.
    EXPECT_EQ(GameSaveData(false, false, false, true, true, false, true, true, true).mask, 110);
    GameSaveData mining = GameSaveData(false, false, false, false, false, true, false, false, false);
    EXPECT_EQ(mining.mask, 16);
    EXPECT_TRUE(mining.SpecificOnPattern(16));
    EXPECT_FALSE(mining.SpecificOnPattern(512));
    // The name is made of the version, the first argument, the mask and the copy number.
    EXPECT_EQ(mining.GetAutoSaveName(0, 2), "Sa5_0_16_2.dat");
}

TEST(GameSaveDataTest, EmptyInstanceIs38BytesAndReadsBack) {
    GameSaveData data = Instance(512);
    Bytes bytes = data.WriteSaveData();
    // Two bytes of version and nine four-byte zero counts: 2 + 9 * 4 = 38. Sections outside the
    // mask are written too, as empty ones.
    ASSERT_EQ(bytes.size(), 38u);
    EXPECT_EQ(bytes[0], 5);
    EXPECT_EQ(bytes[1], 0);
    GameSaveData back = Instance(512);
    EXPECT_TRUE(back.LoadFromBytes(bytes));
    EXPECT_TRUE(back.Patterns->Empty());
    EXPECT_FALSE(back.Factories.has_value());
}

TEST(GameSaveDataTest, SectionsLieAtTheirPositions) {
    GameSaveData data = Instance(110);
    data.AddFarm("farm", Count(12));
    data.AddResourceGenerator("gen", Count(3));
    data.AddChest("chests", std::make_shared<ChestSaveData>());
    data.AddReseller("reserl", std::make_shared<ResellerSaveData>());
    data.AddPveZone("szone", std::make_shared<PVEZonesData>());
    Bytes bytes = data.WriteSaveData();
    // version, then sections 1-3 empty
    Bytes head(bytes.begin(), bytes.begin() + 14);
    // 2 + 3 * 4 = 14 bytes come before section 4. Its entry count, name length, name and record
    // take 4 + 1 + 4 + 2 = 11, so it ends at 25.
    EXPECT_EQ(head, (Bytes{5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // section 4: one entry "farm" 0C 00
    Bytes farm(bytes.begin() + 14, bytes.begin() + 25);
    EXPECT_EQ(farm, (Bytes{1, 0, 0, 0, 4, 'f', 'a', 'r', 'm', 0x0C, 0}));
    GameSaveData back = Instance(110);
    ASSERT_TRUE(back.LoadFromBytes(bytes));
    EXPECT_EQ(back.Farms->Find("farm")->Count, 12);
    EXPECT_EQ(back.ResourceGenerators->Find("gen")->Count, 3);
    EXPECT_TRUE(back.PveZones->Contains("szone"));
}

TEST(GameSaveDataTest, ReadingRulesForShortWrongAndBrokenFiles) {
    GameSaveData data = Instance(110);
    data.AddFarm("farm", Count(7));
    data.AddPveZone("szone", std::make_shared<PVEZonesData>());
    Bytes good = data.WriteSaveData();

    {  // a version that differs is refused silently
        Bytes old = good;
        old[0] = 4;
        LogCapture log;
        GameSaveData back = Instance(110);
        EXPECT_FALSE(back.LoadFromBytes(old));
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        EXPECT_TRUE(back.Farms->Empty());
    }
    // Every version writes all nine sections: a copy ending at any section boundary was cut short.
    for (size_t end : {size_t{2}, size_t{6}, size_t{25}}) {
        Bytes shortFile(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(end));
        GameSaveData back = Instance(110);
        std::string problem;
        EXPECT_FALSE(back.LoadFromBytes(shortFile, &problem)) << end;
        EXPECT_NE(problem.find("cut short"), std::string::npos) << end;
    }
    {
        std::string problem;
        EXPECT_FALSE(Instance(110).LoadFromBytes(Bytes{4, 0}, &problem));
        EXPECT_EQ(problem, "its version is 4, not 5");
    }
    {  // a file ending inside a record fails and logs
        // Byte 24 is the second half of the farm's two-byte count, so the cut splits a value.
        Bytes cut(good.begin(), good.begin() + 24);
        LogCapture log;
        GameSaveData back = Instance(110);
        EXPECT_FALSE(back.LoadFromBytes(cut));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Dolboyoubski save! "));
    }
    {  // the same name twice in a section fails and logs
        // Section 1 announces two entries, and both are "p" with a completed pattern of no nodes.
        // Each entry is well formed, so it is the repeated name that is refused.
        Bytes twice = {5, 0, 2, 0, 0, 0, 1, 'p', 1, 0, 0, 0, 0, 1, 'p', 1, 0, 0, 0, 0};
        LogCapture log;
        GameSaveData back = Instance(512);
        EXPECT_FALSE(back.LoadFromBytes(twice));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Dolboyoubski save! "));
    }
    // One byte cannot hold the two-byte version.
    EXPECT_FALSE(Instance(512).LoadFromBytes(Bytes{5}));
}

// Bit flips and cuts: a load fails exactly when it gives a reason, logs an error only for a malformed section,
// never takes a copy cut short, and leaves the section it stopped at and all after it as the instance held them.
TEST(GameSaveDataTest, RandomCorruptionIsReportedAndStopsAtTheBrokenSection) {
    GameSaveData data = Instance(110);
    data.AddFarm("farm", Count(7));
    data.AddResourceGenerator("gen", Count(3));
    data.AddChest("chests", std::make_shared<ChestSaveData>());
    auto pve = std::make_shared<PVEZonesData>();
    pve->Monsters = std::vector<bool>{true, false};
    data.AddPveZone("szone", pve);
    const Bytes good = data.WriteSaveData();
    // The fixed seed gives the same 2000 cases on every run, so a case number in a failure can be
    // found again.
    platform::Random::Seed(7);
    platform::Log::SetStderr(false);
    int refused = 0, malformed = 0, taken = 0;
    for (int i = 0; i < 2000; ++i) {
        Bytes bad = good;
        int flips = platform::Random::Range(1, 4);
        for (int f = 0; f < flips; ++f)
            bad[platform::Random::Range(0, static_cast<int>(bad.size()))] ^=
                static_cast<uint8_t>(1 << platform::Random::Range(0, 8));
        // The new size runs from 0 to the full length, since Range leaves out its upper bound.
        // Flips can fall in the part cut off or cancel out, which leaves a plain prefix of the
        // good file; cutOnly picks out these cases, and none of them may load.
        bad.resize(platform::Random::Range(0, static_cast<int>(bad.size()) + 1));
        const bool cutOnly = bad.size() < good.size() && std::equal(bad.begin(), bad.end(), good.begin());

        GameSaveData back = Instance(110);
        std::string problem;
        LogCapture log;
        const bool loaded = back.LoadFromBytes(bad, &problem);
        SCOPED_TRACE(testing::Message() << "case " << i << ", " << bad.size() << " bytes: " << problem);
        EXPECT_EQ(loaded, problem.empty());
        if (cutOnly) {
            EXPECT_FALSE(loaded);
        }
        const bool isMalformed = problem.find("is malformed") != std::string::npos;
        EXPECT_EQ(log.Count(LogLevel::Error), isMalformed ? 1 : 0);
        EXPECT_EQ(log.Contains(LogLevel::Error, "Dolboyoubski save! "), isMalformed);
        if (loaded) {
            ++taken;
            continue;
        }
        ++refused;
        malformed += isMalformed ? 1 : 0;
        const int stoppedAt = SectionNamedIn(problem);
        // Sections are filled in file order, so one is checked only when reading stopped at it or
        // before it. Stopping at 5, for example, says nothing about the farms of section 4, which
        // may have been filled already.
        if (stoppedAt <= 4) {
            EXPECT_TRUE(back.Farms->Empty());
        }
        if (stoppedAt <= 5) {
            EXPECT_TRUE(back.ResourceGenerators->Empty());
        }
        if (stoppedAt <= 7) {
            EXPECT_TRUE(back.Chests->Empty());
        }
        if (stoppedAt <= 8) {
            EXPECT_TRUE(back.Resellers->Empty());
        }
        // The zones are the last section, so no refused load can have filled them.
        EXPECT_TRUE(back.PveZones->Empty());
    }
    // Logging to stderr is a global switch and has to be on again for the tests that follow.
    platform::Log::SetStderr(true);
    EXPECT_GT(malformed, 0);
    EXPECT_GT(refused - malformed, 0) << "cut short or another version";
    EXPECT_GT(taken, 0) << "flips inside names and counts still read";
}

TEST(GameSaveDataTest, CopiesRotateAndReadNewestFirst) {
    testing_support::TempDir dir;
    GameSaveData data = Instance(512);
    std::vector<std::string> written;
    for (int i = 0; i < 4; ++i) {
        std::string name = data.SaveNextCopy(dir.str(), 0);
        ASSERT_FALSE(name.empty());
        written.push_back(name);
    }
    // The first save goes to copy 1, and the number wraps after 2. The fourth save replaces copy
    // 1, which makes copy 2 the oldest.
    EXPECT_EQ(written,
              (std::vector<std::string>{"Sa5_0_512_1.dat", "Sa5_0_512_2.dat", "Sa5_0_512_0.dat", "Sa5_0_512_1.dat"}));
    EXPECT_EQ(data.GetSavesNamesByDescending(0, dir.str()),
              (std::vector<std::string>{"Sa5_0_512_1.dat", "Sa5_0_512_0.dat", "Sa5_0_512_2.dat"}));
    // equal times keep the copy order; empty copies are skipped
    auto t = std::filesystem::last_write_time(dir.File("Sa5_0_512_1.dat"));
    for (int i = 0; i < 3; ++i)
        std::filesystem::last_write_time(dir.File("Sa5_0_512_" + std::to_string(i) + ".dat"), t);
    // Truncating the file renews its time, so the time is set back afterwards. Copy 1 is then left
    // out for being empty and not for its age.
    std::ofstream(dir.File("Sa5_0_512_1.dat"), std::ios::trunc).close();
    std::filesystem::last_write_time(dir.File("Sa5_0_512_1.dat"), t);
    EXPECT_EQ(data.GetSavesNamesByDescending(0, dir.str()),
              (std::vector<std::string>{"Sa5_0_512_0.dat", "Sa5_0_512_2.dat"}));
}

TEST(GameSaveDataTest, RemoteSaveVersion) {
    {
        platform::Engine engine;
        GameSaveData::RaiseSaveVersion(0);
        EXPECT_EQ(GameSaveData::SaveVersion(), 5);
        // 70000 does not fit the two-byte version field, so it is ignored, as 0 is.
        GameSaveData::RaiseSaveVersion(70000);
        EXPECT_EQ(GameSaveData::SaveVersion(), 5);
        GameSaveData::RaiseSaveVersion(7);
        EXPECT_EQ(GameSaveData::SaveVersion(), 7);
        EXPECT_EQ(Instance(512).GetAutoSaveName(1, 0), "Sa7_1_512_0.dat");
    }
    // The version is static and outlives any instance. The raised value must be gone once a new
    // Engine runs, or later tests would get other file names.
    platform::Engine next;
    EXPECT_EQ(GameSaveData::SaveVersion(), 5) << "a new run writes its own version until the kit says otherwise";
}

TEST(GameSaveDataTest, AKillDuringWritesLeavesTheNewestCopyReadable) {
    testing_support::TempDir dir;
    auto instance = [](uint16_t generation) {
        GameSaveData data = Instance(110);
        for (int i = 0; i < 2000; ++i)
            data.AddFarm("farm" + std::to_string(i), Count(generation));
        return data;
    };
    GameSaveData first = instance(1);
    // Generation 1 is on disk before any child runs, so a readable copy exists whatever the first
    // kill hits.
    ASSERT_FALSE(first.SaveNextCopy(dir.str(), 0).empty());
    std::random_device seed;
    std::mt19937 rng(seed());
    uint16_t newest = 0;
    for (int round = 0; round < 6; ++round) {
        // The pipe carries one byte from child to parent, which tells the parent that a whole copy
        // has been written and the kill may come.
        int written[2];
        ASSERT_EQ(pipe(written), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Writes one copy after another until killed; says so after the first.
            close(written[0]);
            GameSaveData data = instance(0);
            // The counter decides which copy is written next, so the rounds start at different
            // copies.
            data.autoSaveCounter = round % 3;
            for (uint16_t generation = 2;; ++generation) {
                for (auto& [name, record] : data.Farms->Entries())
                    record->Count = generation;
                data.SaveNextCopy(dir.str(), 0);
                // _exit ends the child without running the exit handlers and stream flushes it
                // inherited from the test process.
                if (generation == 2 && write(written[1], "w", 1) != 1) _exit(1);
            }
        }
        // The kill lands anywhere in a later write, however slowly the machine runs.
        close(written[1]);
        char byte = 0;
        EXPECT_EQ(read(written[0], &byte, 1), 1);
        close(written[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(rng)));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting reaps the child and makes sure it has stopped before the folder is listed.
        waitpid(child, &status, 0);

        // Every copy listed reads whole, and all its records are of one generation.
        std::vector<std::string> names = first.GetSavesNamesByDescending(0, dir.str());
        ASSERT_FALSE(names.empty());
        for (const std::string& name : names) {
            GameSaveData back = Instance(110);
            ASSERT_TRUE(back.LoadFromFile(dir.File(name))) << "round " << round << " " << name;
            ASSERT_EQ(back.Farms->Count(), 2000u);
            // The first farm sets the generation the other 1999 must match; a copy mixed from two
            // writes would differ somewhere. Copies are not compared with each other, because
            // every child starts again at generation 2.
            uint16_t generation = back.Farms->Entries().front().second->Count;
            for (const auto& [n, record] : back.Farms->Entries())
                ASSERT_EQ(record->Count, generation) << name;
            newest = std::max(newest, generation);
        }
    }
    EXPECT_GT(newest, 1) << "the writer was killed before it wrote anything";
}
