#pragma once
#include "frame/cloud/CloudRecordSource.h"
#include "platform/core/Json.h"
#include "platform/services/GameServerClient.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The device that made a cloud snapshot, its last local save time (stored time form) and its version.
struct CloudSaveMeta {
    std::optional<std::string> DeviceId;
    int64_t SaveTime = 0;
    std::string Version;

    bool operator==(const CloudSaveMeta&) const = default;
};

struct CloudSaveMainData {
    int LevelIndex = 0;
    int Money = 0;

    bool operator==(const CloudSaveMainData&) const = default;
};

// One snapshot of the progress kept on the game server, with its storage objects.
class CloudSave {
public:
    enum class SaveCreationType { Non = 0, FromCurrentDevice = 100, CloudSave = 200 };

    static constexpr const char* COLLECTION_SAVE = "save";
    static constexpr const char* OBJECT_KEY_SAVE_META = "SaveMeta";
    static constexpr const char* OBJECT_KEY_MAIN_DATA = "MainData";
    static constexpr const char* OBJECT_KEY_INVENTORY = "Inventory";
    static constexpr const char* OBJECT_KEY_CHARACTER_UPGRADES = "CharacterUpgrades";
    static constexpr const char* OBJECT_KEY_RIDING_ANIMALS = "RidingAnimals";
    // The records kept by services above the frame, in upload order.
    static const std::vector<std::string>& RecordKeys();

    CloudSaveMeta SaveMeta;
    CloudSaveMainData MainData;
    std::map<std::string, platform::Json> Records;  // by key; a missing key is an absent record
    SaveCreationType SaveType = SaveCreationType::Non;

    bool IsValid() const { return SaveMeta.DeviceId && !SaveMeta.DeviceId->empty(); }
    // Holds a level, money or a record: something a write over it could lose.
    bool HasProgress() const { return MainData != CloudSaveMainData{} || !Records.empty(); }
    const platform::Json* Record(const std::string& key) const;

    static CloudSave FromCurrentDevice(const std::vector<CloudRecordSource>& sources);
    // None for no objects or an unreadable one (logged). A main-data value out of its range is replaced by the
    // device's own (logged).
    static std::optional<CloudSave> ParseFromServerData(const std::vector<platform::StorageObject>* objects);
    static std::optional<CloudSave> ParseFromServerData(const std::vector<platform::StorageObject>* objects,
                                                        const CloudSaveMainData& device);
    std::vector<platform::StorageObject> ToStorageObjects() const;
    std::vector<platform::StorageObject> ToStorageObjectsOnlyDifference(const CloudSave* other) const;
    void ApplySave(const std::vector<CloudRecordSource>& sources) const;

    static platform::Json MetaToJson(const CloudSaveMeta& meta);
    static platform::Json MainDataToJson(const CloudSaveMainData& data);
};
