/*
 * Parses JSON with a depth check in front of the parser, and makes short previews of values for
 * messages. Failures come back as nullopt with a text, and previews are built piece by piece so
 * that a large value isn't written out in full first.
 */
#include "platform/core/Json.h"

#include <fmt/format.h>

namespace platform {

namespace {

constexpr size_t kPreviewChars = 40;

// The deepest nesting of arrays and objects in the text, counted outside strings; stops once past limit.
int NestingDepth(const std::string& text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // A backslash covers just the next character: \" stays inside the string, while in \\"
            // the quote ends it.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // One level past the limit settles the answer, so the rest of the text isn't read.
            if (deepest > limit) break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// Appends the start of j's text to out, stopping once out holds max characters.
void AppendPrefix(const Json& j, std::string& out, size_t max) {
    if (out.size() >= max) return;
    if (j.is_array() || j.is_object()) {
        out += j.is_array() ? '[' : '{';
        bool first = true;
        for (auto it = j.begin(); it != j.end() && out.size() < max; ++it) {
            if (!first) out += ',';
            first = false;
            if (j.is_object()) out += Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace) + ':';
            AppendPrefix(it.value(), out, max);
        }
        // If the loop stopped early, out already holds max characters, so this bracket takes it
        // past max and JsonPreview marks the cut with "...".
        out += j.is_array() ? ']' : '}';
    } else if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        // Cut before dumping, so a long string isn't escaped whole. The cut can split a UTF-8
        // character, and the replace handler keeps dump from throwing on it.
        out += Json(s.substr(0, max)).dump(-1, ' ', false, Json::error_handler_t::replace);
    } else {
        out += j.dump();
    }
}

}  // namespace

std::optional<Json> ParseJson(const std::string& text, std::string* error) {
    // Exactly 128 levels pass and 129 are refused. The error text is optional, so it is written
    // only when a pointer was given.
    if (NestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
        if (error) *error = fmt::format("nested deeper than {} levels", kMaxJsonDepth);
        return std::nullopt;
    }
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::string JsonPreview(const Json& j) {
    std::string text;
    AppendPrefix(j, text, kPreviewChars);
    if (text.size() > kPreviewChars) text = text.substr(0, kPreviewChars) + "...";
    return fmt::format("{} {}", j.type_name(), text);
}

}  // namespace platform
