/*
 * Holds the records of one save instance in memory and moves them to and from its rotating files.
 * Writing puts out a 16-bit version and then nine tables in a fixed order; reading checks the
 * version and walks the same order, so the two sequences must change together. The section flags
 * given to the constructor become a mask that matches savers to the instance and is also part of
 * its file names. The version is shared by the instances through the run state and appears in both
 * the file name and the header.
 */
#include "frame/save/GameSaveData.h"

#include "frame/save/SavableObjectBase.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/RunState.h"

#include <fmt/format.h>
#include <algorithm>
#include <filesystem>

namespace {

template <class Record>
void SaveDictionary(BinaryRecordWriter& writer, const std::optional<SaveTable<Record>>& table) {
    // A section the instance does not hold still takes its place in the file as a zero count,
    // which keeps the later sections in position.
    if (!table) {
        writer.WriteInt32(0);
        return;
    }
    writer.WriteInt32(static_cast<int32_t>(table->Count()));
    for (const auto& [name, record] : table->Entries()) {
        writer.WriteString(name);
        record->Write(writer);
    }
}

template <class Record>
bool TryLoadData(BinaryRecordReader& reader, std::optional<SaveTable<Record>>& table, int section,
                 std::string* problem) {
    try {
        // Every version this game reads writes all nine sections: a copy that ends before one was cut short.
        if (reader.AtEnd()) {
            if (problem) *problem = fmt::format("it is cut short before section {0}", section);
            return false;
        }
        int32_t count = reader.ReadInt32();
        // A zero count leaves the table as it was, old records included, so the instance must be
        // new or cleared before a load.
        if (count <= 0) return true;
        // Records gather in a local table that replaces the real one only when the whole section
        // has been read, so a malformed section never leaves a half-filled table.
        SaveTable<Record> loaded;
        for (int32_t i = 0; i < count; ++i) {
            std::string name = reader.ReadString();
            auto record = std::make_shared<Record>();
            record->Load(reader);
            if (!loaded.AddNew(name, record))
                throw SaveFormatError("An item with the same key has already been added. Key: " + name);
        }
        table = std::move(loaded);
        return true;
    } catch (const SaveFormatError& e) {
        platform::Log::Error("Dolboyoubski save! {0}", e.what());
        if (problem) *problem = fmt::format("section {0} is malformed", section);
        return false;
    }
}

template <class Record>
void Empty(std::optional<SaveTable<Record>>& table) {
    // Assigns an empty table instead of resetting the optional, because the section must stay
    // held: the Add methods of the class dereference it without a check.
    if (table) table = SaveTable<Record>();
}

}  // namespace

GameSaveData::GameSaveData(bool savePatterns, bool saveFactories, bool saveBackPacks, bool saveFarms,
                           bool saveResourceGenerators, bool saveMiningZones, bool saveChests, bool saveResellers,
                           bool savePveZones) {
    // An engaged optional, even with an empty table, is what marks a section as held.
    if (savePatterns) Patterns.emplace();
    if (saveFactories) Factories.emplace();
    if (saveBackPacks) BackPacks.emplace();
    if (saveFarms) Farms.emplace();
    if (saveResourceGenerators) ResourceGenerators.emplace();
    if (saveMiningZones) MiningZonesSolid.emplace();
    if (saveChests) Chests.emplace();
    if (saveResellers) Resellers.emplace();
    if (savePveZones) PveZones.emplace();
    mask = BoolArrayToInt({savePatterns, saveFactories, saveBackPacks, saveFarms, saveResourceGenerators,
                           saveMiningZones, saveChests, saveResellers, savePveZones});
}

// Flag i becomes bit 9 - i: patterns (0) give 512, monster zones (8) give 2, and bit 0 stays
// unused. An instance with flags 3, 4, 6, 7 and 8 gets 64 + 32 + 8 + 4 + 2 = 110. The result goes
// into file names, so a new flag order would stop existing files from being found.
int GameSaveData::BoolArrayToInt(const std::array<bool, SECTION_COUNT>& flags) {
    int m = 0;
    for (int i = 0; i < SECTION_COUNT; ++i)
        if (flags[i]) m |= 1 << (SECTION_COUNT - i);
    return m;
}

int GameSaveData::SectionMask(int index) {
    std::array<bool, SECTION_COUNT> flags{};
    flags[index] = true;
    return BoolArrayToInt(flags);
}

void GameSaveData::Clear() {
    Empty(Patterns);
    Empty(Factories);
    Empty(BackPacks);
    Empty(Farms);
    Empty(ResourceGenerators);
    Empty(MiningZonesSolid);
    Empty(Chests);
    Empty(Resellers);
    Empty(PveZones);
}

// Patterns, factories, farms and resource generators keep their records past the end of a level;
// the other five sections become empty but stay held.
void GameSaveData::WhenLevelFinished() {
    Empty(BackPacks);
    Empty(MiningZonesSolid);
    Empty(Chests);
    Empty(Resellers);
    Empty(PveZones);
}

// The table is keyed by save name, so a saver that changes many times between two writes has one
// entry.
void GameSaveData::AddWaitedSaver(SavableObjectBase& saver) {
    WaitedSavers.Set(saver.GetSaveName(), platform::Ref<SavableObjectBase>(&saver));
}

// Version 5, biome 0, the patterns mask 512 and copy 1 give "Sa5_0_512_1.dat". Files of another
// version or mask have other names and are not found.
std::string GameSaveData::GetAutoSaveName(int biomIndex, int index) const {
    return fmt::format("Sa{0}_{1}_{2}_{3}.dat", SaveVersion(), biomIndex, mask, index);
}

std::string GameSaveData::GetAutoSaveCounterName(int biomIndex) {
    // Copies that could not be read are kept as they are for this run.
    for (int tries = 0; tries < AUTO_SAVE_MAX_COUNT; ++tries) {
        // The counter names the copy used last, so it moves before use: from 0 the order is 1, 2,
        // 0. When every copy is kept, three steps bring it back to where it began.
        autoSaveCounter = (autoSaveCounter + 1) % AUTO_SAVE_MAX_COUNT;
        if (!keptCopies[autoSaveCounter]) return GetAutoSaveName(biomIndex, autoSaveCounter);
    }
    return {};
}

std::vector<std::string> GameSaveData::GetSavesNamesByDescending(int biomIndex, const std::string& folder) const {
    namespace fs = std::filesystem;
    struct Copy {
        std::string name;
        fs::file_time_type time;
    };
    std::vector<Copy> copies;
    for (int i = 0; i < AUTO_SAVE_MAX_COUNT; ++i) {
        std::string name = GetAutoSaveName(biomIndex, i);
        fs::path path = fs::path(folder) / name;
        std::error_code ec;
        auto size = fs::file_size(path, ec);
        // A copy that is missing, empty or cannot be queried drops out of the list here without an
        // exception.
        if (ec || size == 0) continue;
        auto time = fs::last_write_time(path, ec);
        if (ec) continue;
        copies.push_back({name, time});
    }
    std::stable_sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) { return a.time > b.time; });
    std::vector<std::string> names;
    for (auto& c : copies)
        names.push_back(c.name);
    return names;
}

std::vector<uint8_t> GameSaveData::WriteSaveData() const {
    BinaryRecordWriter writer;
    writer.WriteUInt16(SaveVersion());
    SaveDictionary(writer, Patterns);
    SaveDictionary(writer, Factories);
    SaveDictionary(writer, BackPacks);
    SaveDictionary(writer, Farms);
    SaveDictionary(writer, ResourceGenerators);
    SaveDictionary(writer, MiningZonesSolid);
    SaveDictionary(writer, Chests);
    SaveDictionary(writer, Resellers);
    SaveDictionary(writer, PveZones);
    return writer.TakeBytes();
}

bool GameSaveData::WriteSaveFile(const std::string& path, std::string* error) const {
    std::vector<uint8_t> bytes = WriteSaveData();
    return platform::WriteFileAtomic(path, std::span<const unsigned char>(bytes.data(), bytes.size()), error);
}

std::string GameSaveData::SaveNextCopy(const std::string& folder, int biomIndex, std::string* error) {
    namespace fs = std::filesystem;
    std::string name = GetAutoSaveCounterName(biomIndex);
    if (name.empty()) {
        if (error) *error = "every copy is kept unread in this run";
        return "";
    }
    fs::path path = fs::path(folder) / name;
    // On failure the counter has already advanced; SavesController::Save puts it back.
    if (!WriteSaveFile(path.string(), error)) return "";
    std::error_code ec;
    // Loading picks the newest copy by file time, so this one must end up later than the others.
    // Each copy at or past the stamp pushes it one microsecond beyond: with a stamp of 100 and
    // others at 100 and 105, it becomes 101 and then 106.
    auto stamp = fs::last_write_time(path, ec);
    for (int i = 0; i < AUTO_SAVE_MAX_COUNT; ++i) {
        if (i == autoSaveCounter) continue;
        auto other = fs::last_write_time(fs::path(folder) / GetAutoSaveName(biomIndex, i), ec);
        if (!ec && other >= stamp) stamp = other + std::chrono::microseconds(1);
    }
    fs::last_write_time(path, stamp, ec);
    return name;
}

bool GameSaveData::LoadFromBytes(std::span<const uint8_t> bytes, std::string* problem) {
    BinaryRecordReader reader(bytes);
    uint16_t version = 0;
    try {
        version = reader.ReadUInt16();
    } catch (const SaveFormatError&) {
        if (problem) *problem = "it is too short to hold a version";
        return false;
    }
    // The match is exact, so a file with a lower version is refused as well as one with a higher
    // version.
    if (version != SaveVersion()) {
        if (problem) *problem = fmt::format("its version is {0}, not {1}", version, SaveVersion());
        return false;
    }
    // The chain stops at the first section that fails, with the earlier ones already filled, so
    // the caller must clear the instance before it tries another copy.
    return TryLoadData(reader, Patterns, 1, problem) && TryLoadData(reader, Factories, 2, problem) &&
           TryLoadData(reader, BackPacks, 3, problem) && TryLoadData(reader, Farms, 4, problem) &&
           TryLoadData(reader, ResourceGenerators, 5, problem) && TryLoadData(reader, MiningZonesSolid, 6, problem) &&
           TryLoadData(reader, Chests, 7, problem) && TryLoadData(reader, Resellers, 8, problem) &&
           TryLoadData(reader, PveZones, 9, problem);
}

bool GameSaveData::LoadFromFile(const std::string& path, std::string* problem) {
    std::string bytes, error;
    platform::ReadStatus status = platform::ReadRegularFile(path, bytes, MAX_FILE_BYTES, &error);
    if (status != platform::ReadStatus::Ok) {
        if (problem) *problem = status == platform::ReadStatus::Missing ? "it does not exist" : error;
        return false;
    }
    return LoadFromBytes(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                         problem);
}

namespace {
struct RunSaveVersion {
    uint16_t version = GameSaveData::LOCAL_SAVE_VERSION;
};
}  // namespace

uint16_t GameSaveData::SaveVersion() {
    return platform::RunState::Get<RunSaveVersion>().version;
}

void GameSaveData::RaiseSaveVersion(long long remote) {
    if (remote > 65535) {
        platform::Log::Error("The remote save version {0} does not fit 16 bits and is ignored", remote);
        return;
    }
    // The version only goes up: with 5 in force, 7 is taken, while 5, 3 or a negative value
    // changes nothing. A raise affects the names and headers of later saves and loads.
    uint16_t& version = platform::RunState::Get<RunSaveVersion>().version;
    if (remote > version) version = static_cast<uint16_t>(remote);
}
