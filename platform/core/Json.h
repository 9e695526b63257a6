#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace platform {

// Member order is kept as written, so records written out keep their declared order.
using Json = nlohmann::ordered_json;

// Parses JSON text; nullopt and the parser's message on failure (never throws).
std::optional<Json> ParseJson(const std::string& text, std::string* error = nullptr);

}  // namespace platform
