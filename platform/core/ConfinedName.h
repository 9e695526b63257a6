#pragma once
#include <string>

namespace platform {

// A relative name without "." or ".." parts (nor empty ones): joined to a folder, it names something inside it.
bool IsConfinedName(const std::string& name);

}  // namespace platform
