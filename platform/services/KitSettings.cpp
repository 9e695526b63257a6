/*
 * Reads the kit's settings from a JSON file over built-in defaults. LoadActive takes the path from
 * ActivePath, where an override comes before the data folder, and hands it to Load. Load removes
 * wrongly typed secrets before the field reader sees them, then checks the file names and the
 * server timeout once the fields are filled. The availability of an advertisement converts itself
 * to and from a single JSON value.
 */
#include "platform/services/KitSettings.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/ConfinedName.h"
#include "platform/core/DataFolder.h"
#include "platform/core/FieldIO.h"
#include "platform/core/Log.h"
#include "platform/services/GameServerClient.h"

#include <filesystem>

namespace platform {

namespace {
// A function-local static is built on first use, so the path can be set at any point of the
// program's start.
std::string& OverridePath() {
    static std::string path;
    return path;
}
}  // namespace

// One JSON value selects the mode: 30 gives AfterClose with 30 seconds, and 0 is accepted as well.
// A negative number or another kind of value is reported and leaves mode and seconds as they were.
void AdAvailability::ReadJson(const Json& j, ReadContext& ctx) {
    if (j.is_string() && j.get<std::string>() == "always") {
        mode = Mode::Always;
    } else if (j.is_string() && j.get<std::string>() == "never") {
        mode = Mode::Never;
    } else if (j.is_number() && j.get<double>() >= 0) {
        mode = Mode::AfterClose;
        seconds = j.get<double>();
    } else {
        ctx.Error(
            fmt::format("an advertisement availability is \"always\", \"never\" or seconds, not {}", JsonPreview(j)));
    }
}

Json AdAvailability::WriteJson() const {
    switch (mode) {
        case Mode::Always:
            return "always";
        case Mode::Never:
            return "never";
        case Mode::AfterClose:
            return seconds;
    }
    // Reached only when mode holds a value outside the enum.
    return "always";
}

// A placement without an entry of its own gets adDefault. The reference points into these
// settings, so it must not outlive them.
const AdAvailability& KitSettings::AvailabilityOf(const std::string& placement) const {
    auto it = adPlacements.find(placement);
    return it == adPlacements.end() ? adDefault : it->second;
}

// Callers test for the empty result: KitAnalytics::Track then writes nothing, and LocalSignIn
// refuses to load an account.
std::string KitSettings::ResolveDataPath(const std::string& name) {
    if (!IsConfinedName(name)) return {};
    return DataFolder::File(name);
}

bool KitSettings::IsConfinedName(const std::string& name) {
    // The qualified name reaches the free function; without it the member would call itself
    // without end.
    return platform::IsConfinedName(name);
}

KitSettings KitSettings::Load(const std::string& path) {
    KitSettings settings;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return settings;
    std::string text, error;
    // A failed read or parse can explain itself in error; when error is still empty, the message
    // below says that the JSON is not an object.
    const bool read = ReadRegularFile(path, text, MAX_FILE_BYTES, &error) == ReadStatus::Ok;
    auto json = read ? ParseJson(text, &error) : std::nullopt;
    if (!json || !json->is_object()) {
        Log::Error("The kit settings \"{}\" cannot be read ({}): using the defaults", path,
                   error.empty() ? "not an object" : error);
        return settings;
    }
    // Secrets of the wrong kind are dropped without their value reaching the log.
    for (const char* secret : {"androidAppKey", "androidAppSecret", "iosAppKey", "iosAppSecret", "gameServerKey"}) {
        auto it = json->find(secret);
        if (it != json->end() && !it->is_string()) {
            Log::Error("The kit settings \"{}\": \"{}\" should be a string", path, secret);
            // With the entry gone the field keeps its default, and the reader has no value of the
            // wrong type to report.
            json->erase(it);
        }
    }
    ReadContext ctx;
    ctx.file = path;
    ctx.object = "KitSettings";
    FieldReader reader(*json, ctx);
    settings.Fields(reader);
    reader.ReportUnknown("KitSettings");
    // File names stay inside their folder: a path that leaves it is refused and the default is kept.
    KitSettings defaults;
    // An empty data file name means no file, as before.
    auto confine = [&](const char* field, std::string& name, const std::string& fallback, const char* folder) {
        // An empty name passes for the data files but not for the strings table, whose fallback is
        // the one equal to defaults.stringsTable. A name such as "../x" is refused for all five.
        if (IsConfinedName(name) || (name.empty() && fallback != defaults.stringsTable)) return;
        Log::Error("The kit settings \"{}\": \"{}\" must name a file inside the {} folder; using \"{}\"", path, field,
                   folder, fallback);
        name = fallback;
    };
    confine("remoteConfigFile", settings.remoteConfigFile, defaults.remoteConfigFile, "data");
    confine("analyticsFile", settings.analyticsFile, defaults.analyticsFile, "data");
    confine("stringsTable", settings.stringsTable, defaults.stringsTable, "resources");
    confine("signInAccountFile", settings.signInAccountFile, defaults.signInAccountFile, "data");
    confine("installSecretFile", settings.installSecretFile, defaults.installSecretFile, "data");
    // 0 or less would wait for ever; far past the limit no longer fits the HTTP client's milliseconds.
    const double timeout = settings.gameServerTimeoutSeconds;
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(timeout > 0 && timeout <= GameServerSettings::MAX_TIMEOUT_SECONDS)) {
        Log::Error("The kit settings \"{}\": \"gameServerTimeoutSeconds\" {} is outside 0 to {} seconds; using {}",
                   path, timeout, GameServerSettings::MAX_TIMEOUT_SECONDS, defaults.gameServerTimeoutSeconds);
        settings.gameServerTimeoutSeconds = defaults.gameServerTimeoutSeconds;
    }
    Log::Info("Kit settings read from \"{}\"", path);
    return settings;
}

KitSettings KitSettings::LoadActive() {
    std::error_code ec;
    // Load treats a missing file as normal and says nothing, so a missing override is reported
    // here first.
    if (!OverridePath().empty() && !std::filesystem::exists(OverridePath(), ec))
        Log::Error("The kit settings \"{}\" do not exist: using the defaults", OverridePath());
    return Load(ActivePath());
}

void KitSettings::SetOverridePath(const std::string& path) {
    OverridePath() = path;
}

std::string KitSettings::ActivePath() {
    return OverridePath().empty() ? DataFolder::File("kit_settings.json") : OverridePath();
}

}  // namespace platform
