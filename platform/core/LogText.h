#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Text from outside (a server's answer, a file, an address) made fit for one log line: control characters shown
// as escapes ("\n", "\x1b"), and anything past maxBytes cut, with how much was left out.
std::string LogText(std::string_view outside, size_t maxBytes = 200);

}  // namespace platform
