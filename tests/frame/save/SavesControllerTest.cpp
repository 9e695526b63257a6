/*
 * Runs the saves controller inside a small running game: level objects, a stepped clock,
 * preferences and a temporary data folder. A CountSaver marks itself as changed, the controller's
 * routine or a direct AutoSave collects its record into the instance of its mask, and that
 * instance writes its next copy. Restart stands for a new process, in which what was saved has to
 * come back from files and preferences. The tests cover when files are written and read, which
 * records pass to the next level, and what happens when a copy cannot be read or written.
 */
#include "frame/GameFixture.h"
#include "frame/GlobalConstants.h"
#include "frame/PlayerData.h"
#include "frame/levels/BiomInfo.h"
#include "frame/levels/LevelsController.h"
#include "frame/save/SavableObjectBase.h"
#include "frame/save/SavesController.h"
#include "frame/states/IGameStateController.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

#include <sys/stat.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using platform::LogCapture;
using platform::LogLevel;
namespace fs = std::filesystem;

namespace {

// Keeps the level in the state the test sets.
class ManualStates : public platform::Component, public IGameStateController {
public:
    void Initialize(InGameControllerBase*) override {}
    void Release() override {}
};

// A saver holding one count in the section of its mask (farms 64, solid mining zones 16).
class CountSaver : public SavableObjectBase {
public:
    std::string saveName = "farm";
    int sectionMask = 64;
    uint16_t count = 0;
    int maskAsked = 0;
    int loads = 0;

    std::string GetSaveName() const override { return saveName; }
    // The calls are counted so that a test can check that the mask is asked for once and then
    // remembered.
    int GetMask() override {
        ++maskAsked;
        return sectionMask;
    }
    // Without an instance or a record of this name, count keeps its value, which is 0 for a new
    // saver. That is why the tests read 0 as "nothing was loaded".
    void Load() override {
        ++loads;
        GameSaveData* data = GetSpecificSaveData();
        if (!data) return;
        if (sectionMask == 64) {
            if (auto r = data->Farms->Find(saveName)) count = r->Count;
        } else if (auto r = data->MiningZonesSolid->Find(saveName)) {
            count = r->MinedCount;
        }
    }
    // Builds a new record from count as it is now, so several changes before a write end up as the
    // last value. It needs a started level, because there are no instances before the first one.
    void UpdateSavableData() override {
        GameSaveData* data = GetSpecificSaveData();
        if (sectionMask == 64) {
            auto r = std::make_shared<ItemsCountSaveData>();
            r->Count = count;
            data->AddFarm(saveName, r);
        } else {
            auto r = std::make_shared<MiningZoneSolidSaveData>();
            r->MinedCount = count;
            data->AddMiningZoneSolid(saveName, r);
        }
    }
    // OnChange puts the saver among those waiting for a write. Assigning count directly does not,
    // and some tests use that.
    void Set(uint16_t value) {
        count = value;
        OnChange();
    }
};

}  // namespace

class SavesControllerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        UseGameResources();
        Game::Init();
    }
    void TearDown() override { GameFixture::TearDown(); }

    SavesController& Saves() { return *Game::SavesController(); }

    // A level scene's controller, left in PrepareGame.
    InGameControllerBase* StartLevel() {
        auto* go = platform::GameObject::Create("Level");
        // The object stays inactive until both components are on it, so the controller starts with
        // its state controller already in place.
        go->SetActive(false);
        go->AddComponent<ManualStates>();
        auto* controller = go->AddComponent<InGameControllerBase>();
        go->SetActive(true);
        level = go;
        return controller;
    }
    // Only the level object is destroyed; savers are objects of their own. The frame afterwards
    // lets the old level finish before another one starts.
    void EndLevel() {
        platform::Destroy(level);
        level = nullptr;
        Steps(1);
    }
    CountSaver* AddSaver(const std::string& name, int mask = 64) {
        auto* go = platform::GameObject::Create(name);
        // Name and mask are set while the object is inactive, so that loading uses them and not
        // the defaults "farm" and 64. After the one frame stepped here Load has run, and callers
        // can check count straight away.
        go->SetActive(false);
        auto* saver = go->AddComponent<CountSaver>();
        saver->saveName = name;
        saver->sectionMask = mask;
        go->SetActive(true);
        Steps(1);
        return saver;
    }
    std::string File(const std::string& name) const { return folders.data.File(name); }
    bool Exists(const std::string& name) const { return fs::exists(File(name)); }
    // A new process: every service is built anew and the level starts again.
    void Restart() {
        // Destroying the root objects takes their children along. It is done, with a frame to
        // finish, before Game::Clear, while the services still exist. Pointers to savers,
        // controllers and instances from before the call are dead afterwards; files and
        // preferences stay.
        for (const auto& go : platform::AllGameObjects())
            if (go && !go->transform()->parent()) platform::Destroy(go.get());
        Steps(1);
        level = nullptr;
        Game::Clear();
        Game::Init();
    }
    // Steps real time in frames of 0.05 s.
    void StepSeconds(double seconds) { Steps(static_cast<int>(seconds / 0.05 + 0.5), 0.05); }

    platform::GameObject* level = nullptr;
};

TEST_F(SavesControllerTest, ChangesAreWrittenAtTheirInstancesTurnOnlyInGame) {
    InGameControllerBase* controller = StartLevel();
    CountSaver* farm = AddSaver("farm");
    EXPECT_EQ(farm->loads, 1);
    farm->Set(7);
    farm->Set(8);
    // The list holds savers and not values, so the second Set changes what will be written without
    // a second entry.
    ASSERT_EQ(Saves().GetSpecificData(64)->WaitedSavers.Count(), 1u) << "a second change adds nothing";
    StepSeconds(4);
    EXPECT_FALSE(Exists("Sa5_0_110_1.dat")) << "nothing is written outside InGame";
    EXPECT_FALSE(platform::Prefs::HasKey(GlobalConstants::SAVE_SCENE_PREFIX_NEW));

    platform::Time::SetTimeScale(0);  // the routine counts real time
    controller->SetInGameState(GameState::InGame);
    // The routine takes the instances in turn, and 3.1 s is long enough for the farms' turn to
    // come once.
    StepSeconds(3.1);
    ASSERT_TRUE(Exists("Sa5_0_110_1.dat"));
    for (const char* other : {"Sa5_0_512_1.dat", "Sa5_0_256_1.dat", "Sa5_0_128_1.dat", "Sa5_0_16_1.dat"})
        EXPECT_FALSE(Exists(other)) << other << " had nothing pending";
    EXPECT_EQ(platform::Prefs::GetInt(GlobalConstants::SAVE_SCENE_PREFIX_NEW), 1);
    EXPECT_TRUE(Saves().GetSpecificData(64)->WaitedSavers.Empty());

    // The last save time is the local time of the write, in the stored-time form.
    int64_t stored = Saves().GetLastSaveTimeInt64();
    EXPECT_LT(stored, 0) << "a local date has its top bit set";
    DateTime saved = Saves().GetLastSaveTime();
    EXPECT_EQ(saved.kind, DateTime::Kind::Local);
    // Both values are local ticks, so one minute of tolerance covers a slow run but not a time
    // stored in another zone.
    EXPECT_LT(std::abs(saved.Ticks - DateTime::Now().Ticks), 60 * DateTime::TICKS_PER_SECOND);

    auto written = fs::last_write_time(File("Sa5_0_110_1.dat"));
    // 6 s gives the instance further turns, and an empty waiting list must leave both the copy
    // number and the file's time alone.
    StepSeconds(6);
    EXPECT_FALSE(Exists("Sa5_0_110_2.dat")) << "nothing pending, nothing written";
    EXPECT_EQ(fs::last_write_time(File("Sa5_0_110_1.dat")), written);

    Restart();
    StartLevel();
    EXPECT_EQ(AddSaver("farm")->count, 8);
}

TEST_F(SavesControllerTest, LastSaveTimeWithoutOrWithABrokenKey) {
    EXPECT_EQ(Saves().GetLastSaveTimeInt64(), 0);
    EXPECT_EQ(Saves().GetLastSaveTime(), DateTime{});
    // "12x" starts with digits but is not a whole number, so it has to be refused entirely and not
    // read as 12.
    platform::Prefs::SetString(GlobalConstants::SAVE_LAST_SAVE_TIME, "12x");
    LogCapture log;
    EXPECT_EQ(Saves().GetLastSaveTimeInt64(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "12x"));
    DateTime utc = DateTime::FromDate(2024, 3, 1, 12, 0, 0, DateTime::Kind::Utc);
    platform::Prefs::SetString(GlobalConstants::SAVE_LAST_SAVE_TIME, std::to_string(utc.ToBinary()));
    EXPECT_EQ(Saves().GetLastSaveTime(), utc);
}

TEST_F(SavesControllerTest, FilesAreReadOnlyOnABiomeChangeAndOnlyAfterTheFirstWrite) {
    InGameControllerBase* controller = StartLevel();
    CountSaver* farm = AddSaver("farm");
    controller->SetInGameState(GameState::InGame);
    farm->Set(3);
    // Called directly, AutoSave writes the instance at once, without waiting for the routine's
    // turn.
    Saves().AutoSave(*Saves().GetSpecificData(64));
    ASSERT_TRUE(Exists("Sa5_0_110_1.dat"));

    // Without "PP_SS-N" the files are ignored.
    platform::Prefs::DeleteKey(GlobalConstants::SAVE_SCENE_PREFIX_NEW);
    Restart();
    StartLevel();
    EXPECT_EQ(AddSaver("farm")->count, 0);

    // The file from the first run is still there, so restoring the key is enough to have it read.
    platform::Prefs::SetInt(GlobalConstants::SAVE_SCENE_PREFIX_NEW, 1);
    Restart();
    StartLevel();
    farm = AddSaver("farm");
    EXPECT_EQ(farm->count, 3);

    // The next level of the biome takes the instances in memory, not the files.
    fs::remove(File("Sa5_0_110_1.dat"));
    // This sets the record in memory and leaves the saver unmarked. With the file gone, the 4
    // found by the next level can only come from the instance.
    farm->count = 4;
    farm->UpdateSavableData();
    EndLevel();
    StartLevel();
    EXPECT_EQ(AddSaver("farm")->count, 4);

    // A level of another biome (the first endgame level, past the game biome's levels) reads that biome's files.
    EndLevel();
    // Level indexes run on across biomes, so the level count of the first biome is the index of
    // the first level after it.
    Game::PlayerData()->SetCurrentLevelIndex(Game::LevelsController()->GameBioms()[0].LevelCount());
    StartLevel();
    EXPECT_EQ(Saves().BiomIndex(), 1);
    EXPECT_EQ(AddSaver("farm")->count, 0);
}

TEST_F(SavesControllerTest, FinishedWritesEveryInstanceWithTheNextLevelsRecordsOnly) {
    InGameControllerBase* controller = StartLevel();
    CountSaver* farm = AddSaver("farm");
    CountSaver* zone = AddSaver("zone", 16);
    controller->SetInGameState(GameState::InGame);
    farm->Set(2);
    zone->Set(9);
    // Copy 1 of the zones' file now holds 9. The writes at Finished must therefore go to copy 2
    // for this instance and to copy 1 for the others.
    Saves().AutoSave(*Saves().GetSpecificData(16));
    // Changed after the last auto-save: the farm is read by the next level of the biome, the zone is not.
    farm->Set(5);
    zone->Set(10);

    controller->SetInGameState(GameState::Finished);
    // The first three have no waiting saver, yet Finished writes them, unlike the routine, which
    // passes over such instances.
    for (const char* name : {"Sa5_0_512_1.dat", "Sa5_0_256_1.dat", "Sa5_0_128_1.dat", "Sa5_0_110_1.dat"})
        EXPECT_TRUE(Exists(name)) << name;
    EXPECT_TRUE(Exists("Sa5_0_16_2.dat")) << "the next copy of the zones' file";
    for (auto& data : Saves().SaveDatas())
        EXPECT_TRUE(data.WaitedSavers.Empty());
    EXPECT_EQ(Saves().GetSpecificData(64)->Farms->Find("farm")->Count, 5);
    EXPECT_TRUE(Saves().GetSpecificData(16)->MiningZonesSolid->Empty());

    // The routine has stopped: later changes are not written.
    farm->Set(6);
    StepSeconds(4);
    EXPECT_FALSE(Exists("Sa5_0_110_2.dat"));

    Restart();
    StartLevel();
    EXPECT_EQ(AddSaver("farm")->count, 5);
    // Both 9 and 10 are gone: the newest zones' copy was written without records, and since it
    // reads well, the older copy with 9 is not used.
    EXPECT_EQ(AddSaver("zone", 16)->count, 0);
}

TEST_F(SavesControllerTest, ManySavesRotateOverThreeCopiesNewestReadFirst) {
    StartLevel();
    CountSaver* farm = AddSaver("farm");
    GameSaveData& data = *Saves().GetSpecificData(64);
    for (int i = 1; i <= 30; ++i) {
        farm->Set(static_cast<uint16_t>(i));
        Saves().AutoSave(data);
        // The first save goes to copy 1, the second to copy 2 and the third to copy 0, so save i
        // lands in copy i % 3.
        std::string expected = "Sa5_0_110_" + std::to_string(i % 3) + ".dat";
        std::vector<std::string> names = data.GetSavesNamesByDescending(0, platform::DataFolder::Path());
        ASSERT_FALSE(names.empty());
        ASSERT_EQ(names.front(), expected) << "save " << i;
        ASSERT_EQ(names.size(), static_cast<size_t>(std::min(i, 3)));
    }
    Restart();
    StartLevel();
    EXPECT_EQ(AddSaver("farm")->count, 30);
}

TEST_F(SavesControllerTest, UnreadableCopiesFallBackToOlderOnesThenToFreshRecords) {
    struct Case {
        const char* what;
        std::function<void(std::vector<char>&)> spoil;
        bool logged;
    };
    // The offsets follow from the layout: version at 0, three empty sections from 2, the farms'
    // count at 14 to 17, the first name's length at 18 and its record at 23 and 24. Flipping 0x40
    // in byte 17 adds 0x40000000 to the count. The last four bytes are the last section's count.
    // The logged column tells whether the malformed-section error is expected too.
    const std::vector<Case> cases = {
        {"truncated inside a record", [](std::vector<char>& b) { b.resize(24); }, true},
        {"cut after the version", [](std::vector<char>& b) { b.resize(2); }, false},
        {"cut at a section boundary", [](std::vector<char>& b) { b.resize(6); }, false},
        {"zero length", [](std::vector<char>& b) { b.clear(); }, false},
        {"foreign version", [](std::vector<char>& b) { b[0] = 9; }, false},
        {"count flipped past the end", [](std::vector<char>& b) { b[17] ^= 0x40; }, true},
        {"name length past the end", [](std::vector<char>& b) { b[18] = 0x7F; }, true},
        {"too short for a version", [](std::vector<char>& b) { b.resize(1); }, false},
        {"last section past the end", [](std::vector<char>& b) { b[b.size() - 4] = 1; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copies left by the previous case would otherwise be loaded by the restart below.
        for (const auto& entry : fs::directory_iterator(folders.data.path()))
            if (entry.path().extension() == ".dat") fs::remove(entry.path());
        Restart();
        StartLevel();
        CountSaver* farm = AddSaver("farm");
        GameSaveData& data = *Saves().GetSpecificData(64);
        farm->Set(1);
        Saves().AutoSave(data);  // copy 1
        AddSaver("barn")->Set(5);
        farm->Set(2);
        Saves().AutoSave(data);  // copy 2, the newest, with a record the older one lacks

        // The old write time is put back because copies are tried newest first. Otherwise the
        // rewritten file would count as the newest and could change the order under test.
        auto spoil = [&](const std::string& name) {
            std::ifstream in(File(name), std::ios::binary);
            std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
            in.close();
            auto time = fs::last_write_time(File(name));
            c.spoil(bytes);
            std::ofstream(File(name), std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
            fs::last_write_time(File(name), time);
        };
        spoil("Sa5_0_110_2.dat");
        {
            LogCapture log;
            Restart();
            StartLevel();
            EXPECT_EQ(AddSaver("farm")->count, 1) << "the older copy is read";
            EXPECT_EQ(AddSaver("barn")->count, 0) << "nothing of the unreadable copy stays";
            EXPECT_EQ(log.Contains(LogLevel::Error, "Dolboyoubski save! "), c.logged);
            EXPECT_TRUE(log.Contains(LogLevel::Error, "The save copy Sa5_0_110_2.dat is")) << "every skip is logged";
        }
        // Copy 2 is still spoiled, so there is now nothing left to fall back to.
        spoil("Sa5_0_110_1.dat");
        LogCapture log;
        Restart();
        StartLevel();
        EXPECT_EQ(AddSaver("farm")->count, 0) << "no copy reads: fresh records";
        // The message names copy 0, which was never written here: it stands for the whole set of
        // copies.
        EXPECT_TRUE(log.Contains(LogLevel::Error, "No copy of the save file Sa5_0_110_0.dat could be read"));
    }
}

TEST_F(SavesControllerTest, ACopyThatCannotBeReadIsNotOverwrittenInThatRun) {
    StartLevel();
    CountSaver* farm = AddSaver("farm");
    GameSaveData& data = *Saves().GetSpecificData(64);
    farm->Set(1);
    Saves().AutoSave(data);  // copy 1
    // A pipe where copy 2 belongs stands for a file that cannot be read (root reads through permissions).
    ASSERT_EQ(::mkfifo(File("Sa5_0_110_2.dat").c_str(), 0600), 0);
    // Opening a pipe that has no writer normally blocks, so getting past the restart also shows
    // that loading does not hang on such a file.
    LogCapture log;
    Restart();
    StartLevel();
    CountSaver* again = AddSaver("farm");
    EXPECT_EQ(again->count, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The save copy Sa5_0_110_2.dat cannot be read"));
    GameSaveData& reloaded = *Saves().GetSpecificData(64);
    // Five writes bring the rotation round to copy 2 more than once, so it must be passed over
    // each time and not just at the first.
    for (int i = 2; i <= 6; ++i) {
        again->Set(static_cast<uint16_t>(i));
        Saves().AutoSave(reloaded);
        ASSERT_TRUE(fs::is_fifo(File("Sa5_0_110_2.dat"))) << "write " << i;
    }
    Restart();
    StartLevel();
    EXPECT_EQ(AddSaver("farm")->count, 6) << "the other two copies take turns";
}

TEST_F(SavesControllerTest, AFailedWriteIsLoggedAndItsChangesStayPending) {
    InGameControllerBase* controller = StartLevel();
    CountSaver* farm = AddSaver("farm");
    controller->SetInGameState(GameState::InGame);
    farm->Set(4);
    GameSaveData& data = *Saves().GetSpecificData(64);

    std::string folder = platform::DataFolder::Path();
    // A folder cannot be created below a regular file, so writing fails here even for root, whom
    // permissions would not stop.
    folders.data.Write("blocker", "a file where the folder should be");
    const std::string unwritable = folders.data.File("blocker/saves");
    platform::DataFolder::Set(unwritable);
    LogCapture log;
    StepSeconds(3.1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't write the save file Sa5_0_110_1.dat"));
    EXPECT_EQ(data.WaitedSavers.Count(), 1u);
    EXPECT_FALSE(platform::Prefs::HasKey(GlobalConstants::SAVE_LAST_SAVE_TIME)) << "no save time for a failed write";

    // The routine goes on; the next turn writes the same copy.
    platform::DataFolder::Set(folder);
    StepSeconds(3);
    // The failed attempt did not use up a copy number: the retry writes copy 1, and there is no
    // copy 2.
    EXPECT_TRUE(Exists("Sa5_0_110_1.dat"));
    EXPECT_FALSE(Exists("Sa5_0_110_2.dat"));
    EXPECT_TRUE(data.WaitedSavers.Empty());

    // Records collected at Finished whose write failed are written at the instance's next turn.
    platform::DataFolder::Set(unwritable);
    farm->Set(5);
    controller->SetInGameState(GameState::Finished);
    platform::DataFolder::Set(folder);
    EndLevel();
    controller = StartLevel();
    controller->SetInGameState(GameState::InGame);
    // Nothing is changed after Finished, so the 5 that reaches the file comes from the records the
    // instance kept when its write failed.
    StepSeconds(3.1);
    Restart();
    StartLevel();
    EXPECT_EQ(AddSaver("farm")->count, 5);
}

TEST_F(SavesControllerTest, SaversFindTheirInstanceByMask) {
    EXPECT_EQ(Saves().GetSpecificData(64), nullptr) << "no instances before the first level";
    StartLevel();
    // The lookup takes an instance that shares a bit with the mask. -1 has every bit set and so
    // gets the first instance, 512; 4 is part of 110; bit 0 belongs to none.
    EXPECT_EQ(Saves().GetSpecificData(-1)->mask, 512);
    EXPECT_EQ(Saves().GetSpecificData(4)->mask, 110);
    EXPECT_EQ(Saves().GetSpecificData(1), nullptr);
    CountSaver* zone = AddSaver("zone", 16);
    zone->Set(1);
    zone->Set(2);
    // Set ran twice and Load once, so the answer must have been kept after the first request.
    EXPECT_EQ(zone->maskAsked, 1) << "the mask is asked once";
    EXPECT_EQ(zone->GetSpecificSaveData()->mask, 16);

    // A saver destroyed while pending is skipped when its instance is written.
    platform::Destroy(zone->gameObject());
    Steps(1);
    // The waiting list still refers to the destroyed zone. The write must pass over it and still
    // produce the file.
    Saves().AutoSave(*Saves().GetSpecificData(16));
    EXPECT_TRUE(Exists("Sa5_0_16_1.dat"));
}
