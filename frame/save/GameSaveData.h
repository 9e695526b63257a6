#pragma once
#include "frame/save/BackPackSaveData.h"
#include "frame/save/ChestSaveData.h"
#include "frame/save/FactorySaveData.h"
#include "frame/save/ItemsCountSaveData.h"
#include "frame/save/MiningZoneSolidSaveData.h"
#include "frame/save/PVEZonesData.h"
#include "frame/save/PatternSaveData.h"
#include "frame/save/ResellerSaveData.h"
#include "frame/save/SaveTable.h"
#include "platform/core/Object.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class SavableObjectBase;

// One of the five save instances of the active biome: up to nine sections of named records, written to its own
// file, which rotates over three copies.
class GameSaveData {
public:
    // The version save files are written and read with in this run: this one, or a larger remote one.
    static constexpr uint16_t LOCAL_SAVE_VERSION = 5;
    static uint16_t SaveVersion();
    static constexpr int AUTO_SAVE_MAX_COUNT = 3;
    // A copy past this is not read: far more than the largest level's save.
    static constexpr size_t MAX_FILE_BYTES = 64 << 20;
    static constexpr int SECTION_COUNT = 9;

    using SaverTable = SaveTable<SavableObjectBase, platform::Ref<SavableObjectBase>>;

    int autoSaveCounter = 0;
    int mask = 0;
    // The savers that changed since the instance was last written, by save name.
    SaverTable WaitedSavers;
    // Set when the last write of the instance failed: its records in memory are newer than its files.
    bool unsavedRecords = false;
    // Copies that exist but could not be read: the rotation passes them by in this run.
    std::array<bool, AUTO_SAVE_MAX_COUNT> keptCopies{};

    std::optional<SaveTable<PatternSaveData>> Patterns;
    std::optional<SaveTable<FactorySaveData>> Factories;
    std::optional<SaveTable<BackPackSaveData>> BackPacks;
    std::optional<SaveTable<ItemsCountSaveData>> Farms;
    std::optional<SaveTable<ItemsCountSaveData>> ResourceGenerators;
    std::optional<SaveTable<MiningZoneSolidSaveData>> MiningZonesSolid;
    std::optional<SaveTable<ChestSaveData>> Chests;
    std::optional<SaveTable<ResellerSaveData>> Resellers;
    std::optional<SaveTable<PVEZonesData>> PveZones;

    GameSaveData(bool savePatterns, bool saveFactories, bool saveBackPacks, bool saveFarms, bool saveResourceGenerators,
                 bool saveMiningZones, bool saveChests, bool saveResellers, bool savePveZones);

    static int BoolArrayToInt(const std::array<bool, SECTION_COUNT>& flags);
    // The mask of the one section at index (0 patterns ... 8 monster zones).
    static int SectionMask(int index);
    bool SpecificOnPattern(int info) const { return (info & mask) > 0; }
    void Clear();
    void WhenLevelFinished();
    void AddWaitedSaver(SavableObjectBase& saver);

    void AddPattern(const std::string& name, std::shared_ptr<PatternSaveData> r) { Patterns->Set(name, r); }
    void AddFactory(const std::string& name, std::shared_ptr<FactorySaveData> r) { Factories->Set(name, r); }
    void AddBackPack(const std::string& name, std::shared_ptr<BackPackSaveData> r) { BackPacks->Set(name, r); }
    void AddFarm(const std::string& name, std::shared_ptr<ItemsCountSaveData> r) { Farms->Set(name, r); }
    void AddResourceGenerator(const std::string& name, std::shared_ptr<ItemsCountSaveData> r) {
        ResourceGenerators->Set(name, r);
    }
    void AddMiningZoneSolid(const std::string& name, std::shared_ptr<MiningZoneSolidSaveData> r) {
        MiningZonesSolid->Set(name, r);
    }
    void AddChest(const std::string& name, std::shared_ptr<ChestSaveData> r) { Chests->Set(name, r); }
    void AddReseller(const std::string& name, std::shared_ptr<ResellerSaveData> r) { Resellers->Set(name, r); }
    void AddPveZone(const std::string& name, std::shared_ptr<PVEZonesData> r) { PveZones->Set(name, r); }

    std::string GetAutoSaveName(int biomIndex, int index) const;
    // Advances to the next copy not kept unread; "" when every copy is kept.
    std::string GetAutoSaveCounterName(int biomIndex);
    // The copies of this instance that exist and are not empty, newest first (ties in copy order).
    std::vector<std::string> GetSavesNamesByDescending(int biomIndex, const std::string& folder) const;

    std::vector<uint8_t> WriteSaveData() const;
    // Writes a copy through a temporary file, flush and rename; false (logged by the caller) on failure.
    bool WriteSaveFile(const std::string& path, std::string* error = nullptr) const;
    // Writes the next copy of the rotation into the folder, stamped newer than the other copies even when the
    // clock has not moved since they were written. Returns the file name, or "" on failure.
    std::string SaveNextCopy(const std::string& folder, int biomIndex, std::string* error = nullptr);
    // False on a wrong version, a copy cut short before its ninth section, or malformed data (logged
    // "Dolboyoubski save! ..."); *problem says which, for the caller's log.
    bool LoadFromBytes(std::span<const uint8_t> bytes, std::string* problem = nullptr);
    bool LoadFromFile(const std::string& path, std::string* problem = nullptr);

    // Takes the remote save version when it is larger; values outside 16 bits are ignored.
    static void RaiseSaveVersion(long long remote);
};
