#include "frame/cloud/CloudSave.h"

#include "frame/Game.h"
#include "frame/PlayerData.h"
#include "frame/cloud/AuthenticationController.h"
#include "frame/levels/LevelsController.h"
#include "frame/money/PlayerMoneyController.h"
#include "frame/save/SavesController.h"
#include "platform/core/Log.h"

#include <limits>
#include <stdexcept>

namespace {

// The application's version text, as kept in the snapshot's meta: the build's project version.
constexpr const char* kApplicationVersion = BLOCKYARD_VERSION;

platform::StorageObject Object(const char* key, const platform::Json& value) {
    platform::StorageObject object;
    object.collection = CloudSave::COLLECTION_SAVE;
    object.key = key;
    object.value = value.dump();
    return object;
}

// A member of a cloud record: missing keeps the empty value, the wrong kind fails the parse.
template <class T>
void ReadMember(const platform::Json& json, const char* name, T& out) {
    auto it = json.find(name);
    if (it == json.end() || it->is_null()) return;
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>) {
        if (!it->is_string()) throw std::runtime_error(std::string(name) + " is not a string");
        out = it->template get<std::string>();
    } else {
        if (!it->is_number_integer()) throw std::runtime_error(std::string(name) + " is not an integer");
        int64_t value = it->template get<int64_t>();
        if (value < int64_t(std::numeric_limits<T>::min()) || value > int64_t(std::numeric_limits<T>::max()))
            throw std::runtime_error(std::string(name) + " is out of range");
        out = T(value);
    }
}

// A value of the cloud's main data out of its range is refused on its own: this device's value stands in for it.
void KeepDeviceValuesForOutOfRange(CloudSaveMainData& data) {
    if (data.LevelIndex < 0 || data.LevelIndex > PlayerData::MAX_LEVEL_INDEX) {
        const int device = Game::PlayerData() ? Game::PlayerData()->CurrentLevelIndex() : 0;
        platform::Log::Error(
            "ParseFromServerData.CloudSave: the level index {} is outside 0 to {}; this device's {} is kept",
            data.LevelIndex, PlayerData::MAX_LEVEL_INDEX, device);
        data.LevelIndex = device;
    }
    if (data.Money < 0) {
        const int device = Game::PlayerMoneyController() ? Game::PlayerMoneyController()->MoneyCount() : 0;
        platform::Log::Error("ParseFromServerData.CloudSave: the money {} is below 0; this device's {} is kept",
                             data.Money, device);
        data.Money = device;
    }
}

platform::Json ParseObject(const platform::StorageObject& object) {
    auto json = platform::ParseJson(object.value);
    if (!json || !json->is_object()) throw std::runtime_error("the value of " + object.key + " is not a JSON object");
    return *json;
}

}  // namespace

const std::vector<std::string>& CloudSave::RecordKeys() {
    static const std::vector<std::string> keys = {OBJECT_KEY_INVENTORY, OBJECT_KEY_CHARACTER_UPGRADES,
                                                  OBJECT_KEY_RIDING_ANIMALS};
    return keys;
}

const platform::Json* CloudSave::Record(const std::string& key) const {
    auto it = Records.find(key);
    return it == Records.end() ? nullptr : &it->second;
}

platform::Json CloudSave::MetaToJson(const CloudSaveMeta& meta) {
    platform::Json out = platform::Json::object();
    out["DeviceId"] = meta.DeviceId.value_or("");
    out["SaveTime"] = meta.SaveTime;
    out["Version"] = meta.Version;
    return out;
}

platform::Json CloudSave::MainDataToJson(const CloudSaveMainData& data) {
    platform::Json out = platform::Json::object();
    out["LevelIndex"] = data.LevelIndex;
    out["Money"] = data.Money;
    return out;
}

CloudSave CloudSave::FromCurrentDevice(const std::vector<CloudRecordSource>& sources) {
    CloudSave save;
    save.SaveType = SaveCreationType::FromCurrentDevice;
    if (auto* auth = Game::AuthenticationController()) {
        auto id = auth->GetDeviceId();
        if (id && !id->empty()) save.SaveMeta.DeviceId = id;
    }
    if (auto* saves = Game::SavesController()) save.SaveMeta.SaveTime = saves->GetLastSaveTimeInt64();
    save.SaveMeta.Version = kApplicationVersion;
    if (auto* player = Game::PlayerData()) save.MainData.LevelIndex = player->CurrentLevelIndex();
    if (auto* money = Game::PlayerMoneyController()) save.MainData.Money = money->MoneyCount();
    for (const auto& source : sources) {
        if (!source.save) continue;
        if (auto record = source.save()) save.Records[source.key] = *record;
    }
    return save;
}

std::optional<CloudSave> CloudSave::ParseFromServerData(const std::vector<platform::StorageObject>* objects) {
    if (!objects || objects->empty()) return std::nullopt;
    try {
        CloudSave save;
        save.SaveType = SaveCreationType::CloudSave;
        for (const auto& object : *objects) {
            if (object.key == OBJECT_KEY_SAVE_META) {
                platform::Json json = ParseObject(object);
                ReadMember(json, "DeviceId", save.SaveMeta.DeviceId);
                if (save.SaveMeta.DeviceId && (save.SaveMeta.DeviceId->empty() || *save.SaveMeta.DeviceId == "n/a"))
                    save.SaveMeta.DeviceId.reset();
                ReadMember(json, "SaveTime", save.SaveMeta.SaveTime);
                ReadMember(json, "Version", save.SaveMeta.Version);
            } else if (object.key == OBJECT_KEY_MAIN_DATA) {
                platform::Json json = ParseObject(object);
                ReadMember(json, "LevelIndex", save.MainData.LevelIndex);
                ReadMember(json, "Money", save.MainData.Money);
                KeepDeviceValuesForOutOfRange(save.MainData);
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

std::vector<platform::StorageObject> CloudSave::ToStorageObjects() const {
    return ToStorageObjectsOnlyDifference(nullptr);
}

std::vector<platform::StorageObject> CloudSave::ToStorageObjectsOnlyDifference(const CloudSave* other) const {
    std::vector<platform::StorageObject> out;
    if (!other || !(other->SaveMeta == SaveMeta)) out.push_back(Object(OBJECT_KEY_SAVE_META, MetaToJson(SaveMeta)));
    if (!other || !(other->MainData == MainData)) out.push_back(Object(OBJECT_KEY_MAIN_DATA, MainDataToJson(MainData)));
    for (const auto& key : RecordKeys()) {
        const platform::Json* mine = Record(key);
        const platform::Json* theirs = other ? other->Record(key) : nullptr;
        if (!other) {
            // A full upload writes every object; an absent record goes up as an empty object.
            out.push_back(Object(key.c_str(), mine ? *mine : platform::Json::object()));
        } else if (mine && (!theirs || *mine != *theirs)) {
            out.push_back(Object(key.c_str(), *mine));
        }
    }
    return out;
}

void CloudSave::ApplySave(const std::vector<CloudRecordSource>& sources) const {
    if (auto* player = Game::PlayerData()) player->SetCurrentLevelIndex(MainData.LevelIndex);
    if (auto* money = Game::PlayerMoneyController())
        money->AddMoney(MainData.Money - money->MoneyCount(), "loading", false);
    for (const auto& key : RecordKeys())
        for (const auto& source : sources)
            if (source.key == key && source.load) {
                const platform::Json* record = Record(key);
                source.load(record ? std::optional<platform::Json>(*record) : std::nullopt);
            }
    if (auto* levels = Game::LevelsController()) levels->LoadNext(false, false);
}
