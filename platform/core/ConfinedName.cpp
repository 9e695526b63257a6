/*
 * Checks a name part by part: "a/b.txt" passes, while "a/../b" and "a/" (its last part is empty)
 * fail.
 */
#include "platform/core/ConfinedName.h"

#include <filesystem>

namespace platform {

bool IsConfinedName(const std::string& name) {
    std::filesystem::path p(name);
    if (name.empty() || p.is_absolute() || name.find('\0') != std::string::npos) return false;
    for (const auto& part : p)
        if (part == ".." || part == "." || part.empty()) return false;
    return true;
}

}  // namespace platform
