/*
 * Loads one language's section of a JSON table into a map and fills the numbered placeholders of
 * its texts. Load replaces the map as a whole; Get looks up a key and sends the result through
 * Substitute.
 */
#include "platform/services/KitStrings.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/services/KitSettings.h"

namespace platform {

void KitStrings::Load(const std::string& tableName, const std::string& language) {
    // Cleared before the checks, so a failed load leaves no texts of an earlier language and Get
    // answers with the keys.
    texts_.clear();
    if (!KitSettings::IsConfinedName(tableName)) {
        Log::Error("Kit stand-in: the strings table \"{}\" is not a name inside the resources folder", tableName);
        return;
    }
    std::string file = tableName + ".json";
    auto text = Resources::ReadText(file);
    if (!text) {
        Log::Error("Kit stand-in: the strings table \"{}\" is missing", file);
        return;
    }
    std::string error;
    auto json = ParseJson(*text, &error);
    if (!json || !json->is_object()) {
        Log::Error("Kit stand-in: the strings table \"{}\" cannot be read: {}", file,
                   error.empty() ? "not an object" : error);
        return;
    }
    auto section = json->find(language);
    if (section == json->end() || !section->is_object()) {
        Log::Error("Kit stand-in: the strings table \"{}\" has no language \"{}\"", file, language);
        return;
    }
    for (auto it = section->begin(); it != section->end(); ++it) {
        // A value of the wrong type costs only its own entry; the rest still load.
        if (it.value().is_string())
            texts_[it.key()] = it.value().get<std::string>();
        else
            Log::Error("Kit stand-in: the string \"{}\" of \"{}\" is not a text", it.key(), file);
    }
}

std::string KitStrings::Get(const std::string& key, const Values& values) const {
    auto it = texts_.find(key);
    return Substitute(it == texts_.end() ? key : it->second, values);
}

std::string KitStrings::Substitute(const std::string& text, const Values& values) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The bound on i + 2 comes first, so the two characters after the brace can be read. With
        // "Bob" as value 1, "Hi {1}!" becomes "Hi Bob!", while "{5}" and "{12}" are copied as
        // written.
        if (text[i] == '{' && i + 2 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '4' && text[i + 2] == '}') {
            const auto& value = values[static_cast<size_t>(text[i + 1] - '0')];
            if (value) {
                out += *value;
                // With the loop's own step this skips the three characters of the placeholder. The
                // inserted value is not scanned, so a "{0}" inside it stays.
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace platform
