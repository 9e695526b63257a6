/*
 * Turns outside text into a single log line by cutting it to length and writing control characters
 * as visible escapes.
 */
#include "platform/core/LogText.h"

#include <fmt/format.h>

namespace platform {

std::string LogText(std::string_view outside, size_t maxBytes) {
    // Counts input bytes, before escaping: with maxBytes 4, "ab", a line break and "cdef" become
    // "ab\nc... (3 more bytes)".
    const std::string_view kept = outside.substr(0, maxBytes);
    std::string shown;
    shown.reserve(kept.size());
    for (char c : kept) {
        // Where char is signed, UTF-8 bytes would be negative and pass for control characters
        // below.
        auto u = static_cast<unsigned char>(c);
        if (c == '\n')
            shown += "\\n";
        else if (c == '\r')
            shown += "\\r";
        else if (c == '\t')
            shown += "\\t";
        else if (u < 0x20 || u == 0x7f)
            shown += fmt::format("\\x{:02x}", u);
        else
            shown += c;
    }
    if (outside.size() > kept.size()) shown += fmt::format("... ({} more bytes)", outside.size() - kept.size());
    return shown;
}

}  // namespace platform
