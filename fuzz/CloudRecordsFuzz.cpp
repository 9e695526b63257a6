// Feeds arbitrary bytes to the cloud save's readers: as a listing answer, whose objects are then read as a cloud
// copy, and as the value of each of a copy's objects. Anything must be refused or read without a crash, a hang or
// a leak.
#include "frame/cloud/CloudSave.h"
#include "platform/core/Log.h"
#include "platform/services/StorageListing.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        platform::Log::SetStderr(false);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const CloudSaveMainData device{1, 100};

    // As the game-server client reads a listing's answer.
    const platform::Json answer = platform::Json::parse(text, nullptr, false);
    if (answer.is_object()) {
        std::string error;
        if (auto objects = platform::ReadStorageListing(answer, error)) {
            auto save = CloudSave::ParseFromServerData(&*objects, device);
            if (save) (void)save->HasProgress();
        }
    }
    for (const char* key :
         {CloudSave::OBJECT_KEY_SAVE_META, CloudSave::OBJECT_KEY_MAIN_DATA, CloudSave::OBJECT_KEY_INVENTORY,
          CloudSave::OBJECT_KEY_CHARACTER_UPGRADES, CloudSave::OBJECT_KEY_RIDING_ANIMALS}) {
        std::vector<platform::StorageObject> objects = {{CloudSave::COLLECTION_SAVE, key, text, "user", ""}};
        (void)CloudSave::ParseFromServerData(&objects, device);
    }
    return 0;
}
