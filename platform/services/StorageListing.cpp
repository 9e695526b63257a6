/*
 * Turns a parsed listing answer into storage objects, all or nothing: entries are checked in
 * order, and the first bad one ends the read with a message and no list.
 */
#include "platform/services/StorageListing.h"

namespace platform {
namespace {

// A text member, or none when it is missing or of another kind.
std::optional<std::string> TextMember(const Json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

std::optional<std::vector<StorageObject>> ReadStorageListing(const Json& answer, std::string& error) {
    std::vector<StorageObject> out;
    auto list = answer.find("objects");
    // A missing or null list is an empty result, not a failure, and leaves error untouched.
    if (list == answer.end() || list->is_null()) return out;
    if (!list->is_array()) {
        error = "the answer's objects are not a list";
        return std::nullopt;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        // An entry that is not an object, such as 5, gives none for all three and fails the check
        // below.
        auto key = entry.is_object() ? TextMember(entry, "key") : std::nullopt;
        auto userId = entry.is_object() ? TextMember(entry, "user_id") : std::nullopt;
        auto value = entry.is_object() ? TextMember(entry, "value") : std::nullopt;
        // An empty value text passes; an empty key or user id does not.
        if (!key || key->empty() || !userId || userId->empty() || !value) {
            error = "the answer's object " + std::to_string(i) + " has no key, user id or value";
            return std::nullopt;
        }
        StorageObject object;
        // Collection and version are optional: missing or not text, they become empty.
        object.collection = TextMember(entry, "collection").value_or("");
        object.key = std::move(*key);
        object.userId = std::move(*userId);
        object.version = TextMember(entry, "version").value_or("");
        object.value = std::move(*value);
        out.push_back(std::move(object));
    }
    return out;
}

}  // namespace platform
