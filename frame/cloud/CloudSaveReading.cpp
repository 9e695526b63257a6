/*
 * Turns the objects read from cloud storage into a CloudSave. ParseFromServerData walks the list
 * once and sorts objects by key: metadata and main data are read member by member, while the keys
 * in RecordKeys are kept as whole JSON objects. A broken value throws, and the single catch turns
 * that into an empty result, so callers get a complete save or none. Main data that is well formed
 * but out of range is milder: the device's value replaces it and parsing goes on.
 */
#include "frame/PlayerData.h"
#include "frame/cloud/CloudSave.h"
#include "platform/core/Log.h"

#include <limits>
#include <stdexcept>

namespace {

// A member of a cloud record: missing keeps the empty value, the wrong kind fails the parse.
template <class T>
void ReadMember(const platform::Json& json, const char* name, T& out) {
    // JSON null counts as missing, so the member keeps what it held before the call.
    auto it = json.find(name);
    if (it == json.end() || it->is_null()) return;
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>) {
        if (!it->is_string()) throw std::runtime_error(std::string(name) + " is not a string");
        out = it->template get<std::string>();
    } else {
        if (!it->is_number_integer()) throw std::runtime_error(std::string(name) + " is not an integer");
        int64_t value = it->template get<int64_t>();
        // The comparison is made in 64 bits before the narrowing cast, so 3000000000 for a 32-bit
        // member throws instead of wrapping.
        if (value < int64_t(std::numeric_limits<T>::min()) || value > int64_t(std::numeric_limits<T>::max()))
            throw std::runtime_error(std::string(name) + " is out of range");
        out = T(value);
    }
}

// A value of the cloud's main data out of its range is refused on its own: this device's value stands in for it.
void KeepDeviceValuesForOutOfRange(CloudSaveMainData& data, const CloudSaveMainData& device) {
    // Both bounds are allowed values. Money has only a lower bound.
    if (data.LevelIndex < 0 || data.LevelIndex > PlayerData::MAX_LEVEL_INDEX) {
        platform::Log::Error(
            "ParseFromServerData.CloudSave: the level index {} is outside 0 to {}; this device's {} is kept",
            data.LevelIndex, PlayerData::MAX_LEVEL_INDEX, device.LevelIndex);
        data.LevelIndex = device.LevelIndex;
    }
    if (data.Money < 0) {
        platform::Log::Error("ParseFromServerData.CloudSave: the money {} is below 0; this device's {} is kept",
                             data.Money, device.Money);
        data.Money = device.Money;
    }
}

// Text that does not parse and valid JSON of another kind, such as an array, both throw, naming
// the key for the log.
platform::Json ParseObject(const platform::StorageObject& object) {
    auto json = platform::ParseJson(object.value);
    if (!json || !json->is_object()) throw std::runtime_error("the value of " + object.key + " is not a JSON object");
    return *json;
}

}  // namespace

// A key listed here is what lets an object into Records; objects with other unknown keys are
// skipped without a log line.
const std::vector<std::string>& CloudSave::RecordKeys() {
    static const std::vector<std::string> keys = {OBJECT_KEY_INVENTORY, OBJECT_KEY_CHARACTER_UPGRADES,
                                                  OBJECT_KEY_RIDING_ANIMALS};
    return keys;
}

std::optional<CloudSave> CloudSave::ParseFromServerData(const std::vector<platform::StorageObject>* objects,
                                                        const CloudSaveMainData& device) {
    // No data gives the same empty result as a failed parse, but is not logged.
    if (!objects || objects->empty()) return std::nullopt;
    try {
        CloudSave save;
        save.SaveType = SaveCreationType::CloudSave;
        for (const auto& object : *objects) {
            if (object.key == OBJECT_KEY_SAVE_META) {
                platform::Json json = ParseObject(object);
                ReadMember(json, "DeviceId", save.SaveMeta.DeviceId);
                // An empty id and "n/a" both become no id, so later code has one case to test.
                if (save.SaveMeta.DeviceId && (save.SaveMeta.DeviceId->empty() || *save.SaveMeta.DeviceId == "n/a"))
                    save.SaveMeta.DeviceId.reset();
                ReadMember(json, "SaveTime", save.SaveMeta.SaveTime);
                ReadMember(json, "Version", save.SaveMeta.Version);
            } else if (object.key == OBJECT_KEY_MAIN_DATA) {
                platform::Json json = ParseObject(object);
                ReadMember(json, "LevelIndex", save.MainData.LevelIndex);
                ReadMember(json, "Money", save.MainData.Money);
                // Has to follow both reads, since it checks the values they stored.
                KeepDeviceValuesForOutOfRange(save.MainData, device);
            } else {
                for (const auto& key : RecordKeys())
                    if (object.key == key) save.Records[key] = ParseObject(object);
            }
        }
        return save;
    } catch (const std::exception& e) {
        platform::Log::Error("ParseFromServerData.CloudSave Fail {0}", e.what());
        return std::nullopt;
    }
}
