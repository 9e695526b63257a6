#pragma once
#include "platform/core/Json.h"
#include "platform/services/GameServerClient.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The storage objects of a listing answer. Each entry must be an object with a key, a user id and a value text;
// a single other entry makes the whole listing unreadable: none, with the reason in error.
std::optional<std::vector<StorageObject>> ReadStorageListing(const Json& answer, std::string& error);

}  // namespace platform
