/*
 * Rebuilds the tag set from each text, so tags from an earlier one do not linger.
 */
#include "frame/remote/RemoteTags.h"

#include "frame/remote/RemoteJson.h"
#include "platform/core/Log.h"

void RemoteTags::SetJson(const std::string& json) {
    tags.clear();
    if (json.empty()) return;
    std::string error;
    auto read = ReadRemoteRecord<RemoteTagsJson>(json, &error, "RemoteTags.SetJson");
    if (!read) {
        platform::Log::Error("RemoteTags.SetJson: {}", error);
        return;
    }
    // The set merges tags that are listed twice.
    tags.insert(read->tags.begin(), read->tags.end());
}
