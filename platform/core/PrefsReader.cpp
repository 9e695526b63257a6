/*
 * Parses preferences text with a hand-written scanner that salvages as much as it can. Run walks
 * the top-level sections, ReadSection walks the entries of a known one, ReadToken classifies each
 * value and Store checks it against the section before putting it in the result. Two kinds of
 * failure are kept apart: a bad value or name adds an error and scanning goes on, while broken
 * structure returns false up to Run, which marks the result torn and ends. All methods share one
 * read position, and each leaves it just past what it consumed.
 */
#include "platform/core/PrefsReader.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {
namespace {

enum class Section { Int, Float, String };

// One scanned value; kind tells which fields count. integer is meaningful only for Integer and
// number only for Number, while validText matters only for String.
struct Token {
    enum Kind { Missing, String, Integer, Number, Other } kind = Missing;
    std::string text;       // the string, or the token as written
    bool validText = true;  // a string with valid UTF-8 and escapes
    long long integer = 0;
    double number = 0;
};

// A key or value as shown in a message: printable ASCII, at most 40 characters.
std::string Shown(std::string_view s) {
    std::string out;
    for (char c : s.substr(0, 40))
        out += (c >= 0x20 && c < 0x7F) ? c : '?';
    if (s.size() > 40) out += "...";
    return out;
}

// Expects a code point up to 0x10FFFF that is not a surrogate, which ReadEscapedCodePoint ensures.
// The lead byte carries the top bits and each later byte six more: 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Length of the valid UTF-8 sequence at s[i], 0 when it is not one.
size_t Utf8Length(std::string_view s, size_t i) {
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    // C0 and C1 could only start overlong forms of ASCII, and leads above F4 would pass U+10FFFF,
    // so both count as invalid.
    size_t n = c < 0x80                   ? 1
               : (c >= 0xC2 && c <= 0xDF) ? 2
               : (c >= 0xE0 && c <= 0xEF) ? 3
               : (c >= 0xF0 && c <= 0xF4) ? 4
                                          : 0;
    // This bound must be checked before the following bytes are read.
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((b(i + k) & 0xC0) != 0x80) return 0;
    // After E0 a low second byte would be an overlong form; after ED a high one would encode a
    // surrogate.
    if (n == 3 && ((c == 0xE0 && b(i + 1) < 0xA0) || (c == 0xED && b(i + 1) > 0x9F))) return 0;
    // The same limits for four bytes: F0 must not be overlong and F4 must not go past U+10FFFF.
    if (n == 4 && ((c == 0xF0 && b(i + 1) < 0x90) || (c == 0xF4 && b(i + 1) > 0x8F))) return 0;
    return n;
}

// Checks the JSON number grammar over the whole token, which from_chars alone would not: it would
// accept "01". integral ends true only without a fraction or exponent, so "-5" is integral and
// "1e3" is not.
bool IsJsonNumber(std::string_view t, bool& integral) {
    size_t i = 0;
    auto digits = [&] {
        size_t start = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        return i > start;
    };
    if (i < t.size() && t[i] == '-') ++i;
    // A leading zero stands alone: for "01" the scan stops at the 1 and the final length check
    // fails.
    if (i < t.size() && t[i] == '0') {
        ++i;
    } else if (!digits()) {
        return false;
    }
    integral = true;
    if (i < t.size() && t[i] == '.') {
        ++i;
        integral = false;
        if (!digits()) return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        integral = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == t.size();
}

// Good for one Run, since the result is moved out at the end. It views the text without copying,
// so the text must outlive it.
class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    PrefsReader::Result Run() {
        SkipWs();
        if (!Eat('{')) return Torn("not a preferences object");
        SkipWs();
        if (Eat('}')) return End();
        // After a comma the loop demands another name, so a trailing comma before the closing
        // brace counts as torn.
        while (true) {
            SkipWs();
            std::string key;
            bool valid = true;
            if (!Peek('"') || !ReadString(key, valid)) return Torn("a section name was expected");
            SkipWs();
            if (!Eat(':')) return Torn("':' was expected");
            SkipWs();
            // Stays null for an unknown section name, whose value is then skipped without an
            // error.
            const Section* section = nullptr;
            static constexpr Section kInt = Section::Int, kFloat = Section::Float, kString = Section::String;
            if (key == "int") section = &kInt;
            if (key == "float") section = &kFloat;
            if (key == "string") section = &kString;
            if (section && Peek('{')) {
                // Kept for the error messages ReadSection writes.
                section_ = key;
                if (!ReadSection(*section)) return Torn("the section \"" + key + "\" breaks off");
            } else {
                if (section) Error(fmt::format("the section \"{}\" is not an object and is dropped", key));
                if (!SkipValue()) return Torn("the file breaks off");
            }
            SkipWs();
            if (Eat(',')) continue;
            if (Eat('}')) return End();
            return Torn("',' or '}' was expected");
        }
    }

private:
    // Text after the closing brace marks the result torn, but the values already read stay in it.
    PrefsReader::Result End() {
        SkipWs();
        if (pos_ != s_.size()) return Torn("text follows the preferences object");
        return std::move(result_);
    }

    // Hands back everything stored so far together with the error, so a break near the end costs
    // only the entries after it.
    PrefsReader::Result Torn(const std::string& why) {
        result_.torn = true;
        Error(fmt::format("the file is torn at byte {}: {}", pos_, why));
        return std::move(result_);
    }

    void Error(std::string line) { result_.errors.push_back(std::move(line)); }

    bool Peek(char c) const { return pos_ < s_.size() && s_[pos_] == c; }
    bool Eat(char c) {
        if (!Peek(c)) return false;
        ++pos_;
        return true;
    }
    void SkipWs() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
            ++pos_;
    }

    // At '"': reads to the closing quote. False when the text ends first; valid is false for a bad escape, a
    // control character or bytes that are not UTF-8.
    bool ReadString(std::string& out, bool& valid) {
        // Steps over the opening quote without checking it; callers have already seen it.
        ++pos_;
        while (pos_ < s_.size()) {
            unsigned char c = static_cast<unsigned char>(s_[pos_]);
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c == '\\') {
                // A backslash as the last byte means the text ended inside the string.
                if (++pos_ >= s_.size()) return false;
                char e = s_[pos_++];
                switch (e) {
                    case '"':
                        out += '"';
                        break;
                    case '\\':
                        out += '\\';
                        break;
                    case '/':
                        out += '/';
                        break;
                    case 'b':
                        out += '\b';
                        break;
                    case 'f':
                        out += '\f';
                        break;
                    case 'n':
                        out += '\n';
                        break;
                    case 'r':
                        out += '\r';
                        break;
                    case 't':
                        out += '\t';
                        break;
                    case 'u':
                        ReadEscapedCodePoint(out, valid);
                        break;
                    default:
                        // An unknown escape spoils only this string. Reading goes on to the
                        // closing quote, so the entries after it can still be found.
                        valid = false;
                }
                continue;
            }
            if (c < 0x20) {
                valid = false;
                ++pos_;
                continue;
            }
            size_t n = Utf8Length(s_, pos_);
            if (n == 0) {
                valid = false;
                // Moves on by one byte, so the next valid sequence or the closing quote is not
                // missed.
                ++pos_;
                continue;
            }
            out.append(s_.substr(pos_, n));
            pos_ += n;
        }
        return false;
    }

    // Moves the position only on success; after a failure the same characters are read again as
    // ordinary text.
    bool ReadHex4(uint32_t& v) {
        if (s_.size() - pos_ < 4) return false;
        auto [end, ec] = std::from_chars(s_.data() + pos_, s_.data() + pos_ + 4, v, 16);
        // from_chars stops at the first character that is not a hex digit, so "12G4" parses only
        // two digits and is refused by the end check.
        if (ec != std::errc() || end != s_.data() + pos_ + 4) return false;
        pos_ += 4;
        return true;
    }

    void ReadEscapedCodePoint(std::string& out, bool& valid) {
        uint32_t cp = 0;
        if (!ReadHex4(cp)) {
            valid = false;
            return;
        }
        // Code points above 0xFFFF are written as two escapes, a high surrogate followed by a low
        // one; either half alone makes the string invalid.
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            uint32_t low = 0;
            if (s_.substr(pos_, 2) != "\\u") {
                valid = false;
                return;
            }
            pos_ += 2;
            if (!ReadHex4(low) || low < 0xDC00 || low > 0xDFFF) {
                valid = false;
                return;
            }
            // Each half gives ten bits: D83D and DE00 make 0x10000 + 0xF400 + 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            valid = false;
            return;
        }
        AppendUtf8(out, cp);
    }

    // Skips one value of any depth up to the next ',' or closing bracket at its own level. False when the text
    // ends first.
    bool SkipValue() {
        // Both bracket kinds share this counter. In [1,{"a":2}], it goes 1, 2, 1, 0, and the comma
        // after the list ends the value while the inner one does not.
        long depth = 0;
        while (pos_ < s_.size()) {
            char c = s_[pos_];
            // Strings are read whole so that brackets and commas inside them are not counted.
            if (c == '"') {
                std::string ignored;
                bool valid = true;
                if (!ReadString(ignored, valid)) return false;
                continue;
            }
            if (c == '{' || c == '[') ++depth;
            if (c == '}' || c == ']') {
                if (depth == 0) return true;
                --depth;
            }
            if (c == ',' && depth == 0) return true;
            ++pos_;
        }
        // Running out at depth 0 passes here; the caller then finds no comma or closing brace and
        // reports the break.
        return depth == 0;
    }

    // False when the text ends inside the value.
    bool ReadToken(Token& t) {
        if (Peek('"')) {
            t.kind = Token::String;
            return ReadString(t.text, t.validText);
        }
        if (Peek('{') || Peek('[')) {
            t.kind = Token::Other;
            t.text = s_[pos_] == '{' ? "an object" : "a list";
            return SkipValue();
        }
        size_t start = pos_;
        // A bare word runs to the next blank, comma, closing bracket or colon, whatever it
        // contains; the grammar check comes afterwards.
        while (pos_ < s_.size() && std::string_view(" \t\r\n,}]:").find(s_[pos_]) == std::string_view::npos)
            ++pos_;
        std::string_view word = s_.substr(start, pos_ - start);
        t.text = std::string(word);
        // With text left, as in "a":, the kind stays Missing and only this key is dropped. At the
        // end of the text it is a break.
        if (word.empty()) return pos_ < s_.size();
        bool integral = false;
        // Words such as true or null end up here, with their spelling kept for the message.
        if (!IsJsonNumber(word, integral)) {
            t.kind = Token::Other;
            return true;
        }
        t.kind = Token::Number;
        if (integral) {
            auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), t.integer);
            // A whole number too large for long long keeps the kind Number and is parsed again
            // below as a double.
            if (ec == std::errc()) t.kind = Token::Integer;
        }
        if (t.kind == Token::Number) {
            auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), t.number);
            // A number that does not fit a double, such as 1e999, becomes infinity, which Store
            // refuses in both number sections.
            if (ec != std::errc()) t.number = std::numeric_limits<double>::infinity();
        }
        return true;
    }

    // Expects the position on the opening brace and steps over it unchecked. False means broken
    // structure, never merely a bad value.
    bool ReadSection(Section section) {
        ++pos_;
        SkipWs();
        if (Eat('}')) return true;
        while (true) {
            SkipWs();
            std::string key;
            bool validKey = true;
            if (!Peek('"') || !ReadString(key, validKey)) return false;
            SkipWs();
            if (!Eat(':')) return false;
            SkipWs();
            Token token;
            if (!ReadToken(token)) return false;
            // The value has been consumed even when the name is invalid, so dropping the entry
            // leaves the position at the next separator.
            std::string why = validKey ? Store(section, key, token) : "its name is not valid text";
            if (!why.empty())
                Error(fmt::format("the preference \"{}\" in \"{}\" is dropped: {}", Shown(key), section_, why));
            SkipWs();
            if (Eat(',')) continue;
            return Eat('}');
        }
    }

    // Stores the value under the key; the reason when it does not fit the section.
    std::string Store(Section section, const std::string& key, const Token& t) {
        switch (t.kind) {
            case Token::Missing:
                return "the value is missing";
            case Token::Other:
                return fmt::format("\"{}\" is not a value of this section", Shown(t.text));
            case Token::String:
                if (section != Section::String) return "a text where a number belongs";
                if (!t.validText) return "the text is not valid UTF-8 or has a bad escape";
                // All sections fill one map, so a key that appears again replaces the earlier
                // value, even one from another section.
                result_.values[key] = t.text;
                return {};
            case Token::Integer:
            case Token::Number:
                break;
        }
        if (section == Section::String) return "a number where a text belongs";
        double d = t.kind == Token::Integer ? static_cast<double>(t.integer) : t.number;
        if (section == Section::Int) {
            // A whole number out of range, such as 3000000000, fails here and skips the fraction
            // branch because of its kind, ending at the range message.
            if (t.kind == Token::Integer && t.integer >= std::numeric_limits<int>::min() &&
                t.integer <= std::numeric_limits<int>::max()) {
                result_.values[key] = static_cast<int>(t.integer);
                return {};
            }
            // A fraction in range reads as its whole part, as before.
            if (t.kind == Token::Number && std::isfinite(d) && d > std::numeric_limits<int>::min() - 1.0 &&
                d < std::numeric_limits<int>::max() + 1.0) {
                // The cast drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2. The
                // range test must come first, since converting a double outside the range of int
                // is undefined.
                result_.values[key] = static_cast<int>(d);
                return {};
            }
            return fmt::format("{} is outside the range of an int", Shown(t.text));
        }
        // Tested as a double before narrowing, so 1e39 is reported instead of being converted.
        // Whole numbers are welcome here too: 5 is stored as the float 5.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
            return fmt::format("{} is outside the range of a float", Shown(t.text));
        result_.values[key] = static_cast<float>(d);
        return {};
    }

    std::string_view s_;
    size_t pos_ = 0;
    std::string section_;
    PrefsReader::Result result_;
};

}  // namespace

// The result owns its strings, so the text needs to live only for this call.
PrefsReader::Result PrefsReader::Read(std::string_view text) {
    return Parser(text).Run();
}

}  // namespace platform
