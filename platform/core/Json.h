#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace platform {

// Member order is kept as written, so records written out keep their declared order.
using Json = nlohmann::ordered_json;

// Deepest nesting of arrays and objects ParseJson accepts; the game's own files stay far below it.
constexpr int kMaxJsonDepth = 128;

// Parses JSON text; nullopt and the parser's message on failure (never throws). Text nested deeper than
// kMaxJsonDepth is refused before parsing.
std::optional<Json> ParseJson(const std::string& text, std::string* error = nullptr);

// How a value shows in a message: its kind and the first characters of its text, never the whole value.
std::string JsonPreview(const Json& j);

}  // namespace platform
