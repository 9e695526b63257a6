/*
 * Checks how a CloudSave turns into storage objects and back. Writing is tested as a difference
 * against a base save, where the result is the list of objects that need an upload; parsing is
 * tested with lists of objects as a server would return them. No game or server runs here.
 */
#include "frame/cloud/CloudSave.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

using platform::Json;
using platform::StorageObject;

namespace {

CloudSave Snapshot() {
    CloudSave save;
    save.SaveMeta = {std::string("device-a"), 100, "1.0"};
    save.MainData = {3, 50};
    // One record is set and the others are left out, so the tests cover both present and absent
    // records.
    save.Records[CloudSave::OBJECT_KEY_CHARACTER_UPGRADES] = Json{{"upgrades", Json::array()}};
    return save;
}

std::vector<std::string> Keys(const std::vector<StorageObject>& objects) {
    std::vector<std::string> keys;
    for (const auto& o : objects)
        keys.push_back(o.key);
    return keys;
}

}  // namespace

TEST(CloudSaveTest, OnlyTheDifferencesAreWritten) {
    const CloudSave base = Snapshot();
    using Keys_ = std::vector<std::string>;
    // Without a base every object is listed, even Inventory and RidingAnimals, which this snapshot
    // has no record for.
    EXPECT_EQ(Keys(base.ToStorageObjectsOnlyDifference(nullptr)),
              (Keys_{"SaveMeta", "MainData", "Inventory", "CharacterUpgrades", "RidingAnimals"}));
    EXPECT_TRUE(base.ToStorageObjectsOnlyDifference(&base).empty());

    struct Case {
        const char* name;
        std::function<void(CloudSave&)> change;
        Keys_ expected;
    };
    // Each case changes one thing in a fresh copy of the base. Clearing Records expects no objects
    // at all: a record that is missing here is not a difference, so it does not overwrite the one
    // in the base.
    const Case cases[] = {
        {"money", [](CloudSave& s) { s.MainData.Money = 49; }, {"MainData"}},
        {"save time", [](CloudSave& s) { s.SaveMeta.SaveTime = 101; }, {"SaveMeta"}},
        {"device gone", [](CloudSave& s) { s.SaveMeta.DeviceId.reset(); }, {"SaveMeta"}},
        {"upgrade",
         [](CloudSave& s) {
             s.Records["CharacterUpgrades"] = Json{{"upgrades", {1}}};
         },
         {"CharacterUpgrades"}},
        {"new record",
         [](CloudSave& s) {
             s.Records["RidingAnimals"] = Json{{"mounted", ""}};
         },
         {"RidingAnimals"}},
        {"record dropped here", [](CloudSave& s) { s.Records.clear(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CloudSave changed = base;
        c.change(changed);
        EXPECT_EQ(Keys(changed.ToStorageObjectsOnlyDifference(&base)), c.expected);
    }
    // The bodies: one object per record, members in order, no white space.
    auto all = base.ToStorageObjects();
    EXPECT_EQ(all[0].value, R"({"DeviceId":"device-a","SaveTime":100,"Version":"1.0"})");
    EXPECT_EQ(all[1].value, R"({"LevelIndex":3,"Money":50})");
    EXPECT_EQ(all[0].collection, "save");
}

TEST(CloudSaveTest, ParsingKeepsEmptyValuesForMissingMembersAndFailsOnWrongKinds) {
    EXPECT_FALSE(CloudSave::ParseFromServerData(nullptr));
    std::vector<StorageObject> none;
    EXPECT_FALSE(CloudSave::ParseFromServerData(&none));

    // LevelIndex is missing and stays 0, while the extra member and the unknown key are passed
    // over without failing the parse.
    std::vector<StorageObject> partial = {{"save", "MainData", R"({"Money":7,"Extra":true})", "", ""},
                                          {"save", "Unknown", "{}", "", ""}};
    auto save = CloudSave::ParseFromServerData(&partial);
    ASSERT_TRUE(save);
    EXPECT_EQ(save->SaveType, CloudSave::SaveCreationType::CloudSave);
    EXPECT_EQ(save->MainData.Money, 7);
    EXPECT_EQ(save->MainData.LevelIndex, 0);
    EXPECT_FALSE(save->IsValid()) << "no meta: no device id";

    // A string for a number, a number far out of range, an array, text that is not JSON, and
    // 4294967296, which is 2^32 and would become 0 if it were cut to 32 bits. One such object
    // fails the whole save.
    const char* broken[] = {R"({"Money":"7"})", R"({"Money":1e30})", "[1]", "not json", R"({"Money":4294967296})"};
    for (const char* value : broken) {
        SCOPED_TRACE(value);
        platform::LogCapture log;
        std::vector<StorageObject> objects = {{"save", "MainData", value, "", ""}};
        EXPECT_FALSE(CloudSave::ParseFromServerData(&objects));
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "ParseFromServerData.CloudSave Fail"));
    }
}
