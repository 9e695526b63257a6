#pragma once
#include "platform/core/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A stretch of text with one style.
struct TextRun {
    std::string text;
    Color color;
    float size;
    bool bold;
    bool operator==(const TextRun&) const = default;
};

// Splits text with <color=#rrggbb>, <color=name>, <size=N> (or N% of the base size), <b> and their closing tags into
// styled runs. A tag that is never closed styles the rest of the text; a closing tag with nothing open and an unknown
// tag are shown as written.
std::vector<TextRun> ParseRichText(std::string_view text, const Color& baseColor, float baseSize);

}  // namespace platform
