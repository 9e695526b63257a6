/*
 * Adds the frame number and the UTC time to an event's fields and appends the whole as one line to
 * the local file.
 */
#include "platform/services/KitAnalytics.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <chrono>

namespace platform {

void KitAnalytics::Track(const std::string& event, const Json& fields) {
    if (path_.empty()) return;
    Json line = Json::object();
    line["event"] = event;
    if (fields.is_object())
        for (auto it = fields.begin(); it != fields.end(); ++it)
            line[it.key()] = it.value();
    // Set after the caller's fields, so these two win over fields of the same name.
    line["frame"] = Time::frameCount();
    line["utc"] = std::chrono::duration<double>(Time::UtcNow().time_since_epoch()).count();
    std::string error;
    if (!AppendToRegularFile(path_, line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n', &error)) {
        if (!failed_) Log::Error("Kit stand-in: cannot append analytics to \"{}\" ({})", path_, error);
        failed_ = true;
        return;
    }
    // A successful write re-arms the log, so a later failure is reported again.
    failed_ = false;
}

}  // namespace platform
