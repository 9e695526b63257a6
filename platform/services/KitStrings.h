#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>

namespace platform {

// A localised strings table: {"English": {"KEY": "text with {0}"}, ...} in the resources folder.
class KitStrings {
public:
    using Values = std::array<std::optional<std::string>, 5>;

    // Reads the table's section for the language; a missing or broken table is logged and leaves it empty.
    void Load(const std::string& tableName, const std::string& language);
    // The text of the key (the key itself when it has none) with {0} to {4} replaced by the values given;
    // a placeholder whose value is absent stays as written.
    std::string Get(const std::string& key, const Values& values) const;
    static std::string Substitute(const std::string& text, const Values& values);
    size_t Size() const { return texts_.size(); }

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace platform
