/*
 * Moves progress between the running game, a snapshot and the game server's storage objects.
 * FromCurrentDevice() gathers a snapshot, ToStorageObjectsOnlyDifference() turns the parts that
 * differ from an earlier one into JSON objects, and ApplySave() puts a snapshot back into the
 * game. A controller that Game does not supply is skipped in both directions. Services above the
 * frame take part through their record sources, matched by key.
 */
#include "frame/cloud/CloudSave.h"

#include "frame/Game.h"
#include "frame/PlayerData.h"
#include "frame/cloud/AuthenticationController.h"
#include "frame/levels/LevelsController.h"
#include "frame/money/PlayerMoneyController.h"
#include "frame/save/SavesController.h"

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

}  // namespace

const platform::Json* CloudSave::Record(const std::string& key) const {
    auto it = Records.find(key);
    return it == Records.end() ? nullptr : &it->second;
}

platform::Json CloudSave::MetaToJson(const CloudSaveMeta& meta) {
    platform::Json out = platform::Json::object();
    // A missing id is written as empty text, which IsValid() treats the same way as none.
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
    if (auto* auth = Game::AuthenticationController()) save.SaveMeta.DeviceId = auth->GetDeviceTag();
    if (auto* saves = Game::SavesController()) save.SaveMeta.SaveTime = saves->GetLastSaveTimeInt64();
    save.SaveMeta.Version = kApplicationVersion;
    if (auto* player = Game::PlayerData()) save.MainData.LevelIndex = player->CurrentLevelIndex();
    if (auto* money = Game::PlayerMoneyController()) save.MainData.Money = money->MoneyCount();
    for (const auto& source : sources) {
        // A source without a save function, or whose save returns nothing, leaves no key in
        // Records. If two sources share a key, the later one wins.
        if (!source.save) continue;
        if (auto record = source.save()) save.Records[source.key] = *record;
    }
    return save;
}

std::optional<CloudSave> CloudSave::ParseFromServerData(const std::vector<platform::StorageObject>* objects) {
    // Without the controllers the fallback is level 0 and money 0.
    CloudSaveMainData device;
    if (auto* player = Game::PlayerData()) device.LevelIndex = player->CurrentLevelIndex();
    if (auto* money = Game::PlayerMoneyController()) device.Money = money->MoneyCount();
    return ParseFromServerData(objects, device);
}

std::vector<platform::StorageObject> CloudSave::ToStorageObjects() const {
    return ToStorageObjectsOnlyDifference(nullptr);
}

std::vector<platform::StorageObject> CloudSave::ToStorageObjectsOnlyDifference(const CloudSave* other) const {
    std::vector<platform::StorageObject> out;
    // SaveTime takes part in the comparison, so a newer local save is enough to send the meta
    // again.
    if (!other || !(other->SaveMeta == SaveMeta)) out.push_back(Object(OBJECT_KEY_SAVE_META, MetaToJson(SaveMeta)));
    if (!other || !(other->MainData == MainData)) out.push_back(Object(OBJECT_KEY_MAIN_DATA, MainDataToJson(MainData)));
    for (const auto& key : RecordKeys()) {
        const platform::Json* mine = Record(key);
        const platform::Json* theirs = other ? other->Record(key) : nullptr;
        if (!other) {
            // A full upload writes every object; an absent record goes up as an empty object.
            out.push_back(Object(key.c_str(), mine ? *mine : platform::Json::object()));
        } else if (mine && (!theirs || *mine != *theirs)) {
            // Only new or changed records get here. A record that other has and this snapshot
            // lacks is not sent, so nothing is written over it.
            out.push_back(Object(key.c_str(), *mine));
        }
    }
    return out;
}

void CloudSave::ApplySave(const std::vector<CloudRecordSource>& sources) const {
    if (auto* player = Game::PlayerData()) player->SetCurrentLevelIndex(MainData.LevelIndex);
    // The balance is reached by a difference: with 300 held and 120 in the snapshot, -180 is
    // passed.
    if (auto* money = Game::PlayerMoneyController())
        money->AddMoney(MainData.Money - money->MoneyCount(), "loading", false);
    // RecordKeys() sets the order, however the sources were registered, and a source with a key
    // outside it is not loaded.
    for (const auto& key : RecordKeys())
        for (const auto& source : sources)
            if (source.key == key && source.load) {
                const platform::Json* record = Record(key);
                // An absent record is passed on as none, not skipped, so the source still gets its
                // call.
                source.load(record ? std::optional<platform::Json>(*record) : std::nullopt);
            }
    // Comes last, when the index, the money and the records are already in place.
    if (auto* levels = Game::LevelsController()) levels->LoadNext(false, false);
}
