#pragma once
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// Reads the text of a preferences file ({"int": {...}, "float": {...}, "string": {...}}) in one pass. A value that
// does not fit its section drops only its key; a section that is not an object drops only that section; a text
// that breaks off keeps what was read before the break. Nesting is skipped without recursion.
class PrefsReader {
public:
    using Value = std::variant<int, float, std::string>;

    struct Result {
        std::map<std::string, Value, std::less<>> values;
        std::vector<std::string> errors;  // one line per dropped key or section, and the break
        bool torn = false;                // the text is not one whole preferences object
    };

    static Result Read(std::string_view text);
};

}  // namespace platform
