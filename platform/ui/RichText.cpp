/*
 * Turns tagged text into styled runs in one left-to-right pass. Plain characters gather in a
 * buffer; a recognised tag flushes that buffer as a run in the style in force, then changes the
 * style. Open tags sit on a stack, and closing one rebuilds the style from those that remain.
 * Markup that isn't recognised stays in the text.
 */
#include "platform/ui/RichText.h"

#include <cstdlib>
#include <optional>

namespace platform {
namespace {

std::optional<Color> NamedColor(std::string_view v) {
    if (!v.empty() && v[0] == '#') return Color::FromHex(v);
    if (v == "white") return Color::White();
    if (v == "black") return Color::Black();
    if (v == "red") return Color::Red();
    if (v == "green") return Color(0, 0.5f, 0, 1);
    if (v == "blue") return Color::Blue();
    if (v == "yellow") return Color(1, 0.92f, 0.016f, 1);
    if (v == "grey" || v == "gray") return Color::Gray();
    if (v == "orange") return Color(1, 0.65f, 0, 1);
    return std::nullopt;
}

// Strips one pair of matching quotes, so 'red' in quotes gives red; a lone quote or a mismatched
// pair is left as it is.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const Color& baseColor, float baseSize) {
    struct Style {
        char kind;  // 'c', 's', 'b'
        Color color;
        float size;
        bool bold;
    };
    std::vector<Style> stack;
    std::vector<TextRun> runs;
    Color color = baseColor;
    float size = baseSize;
    bool bold = false;
    std::string current;

    // Must run before the style variables change, since the buffered text belongs to the old
    // style. Text whose style equals the last run's is joined to it: "a<b></b>b" gives one run
    // "ab".
    auto flush = [&] {
        if (current.empty()) return;
        if (!runs.empty() && runs.back().color == color && runs.back().size == size && runs.back().bold == bold)
            runs.back().text += current;
        else
            runs.push_back({current, color, size, bold});
        current.clear();
    };
    // Replays the open tags from the base style, oldest first, so the innermost tag of each kind
    // wins. Just the field matching the entry's kind is read.
    auto restore = [&] {
        color = baseColor;
        size = baseSize;
        bold = false;
        for (const auto& s : stack) {
            if (s.kind == 'c') color = s.color;
            if (s.kind == 's') size = s.size;
            if (s.kind == 'b') bold = true;
        }
    };

    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            current += text[i++];
            continue;
        }
        size_t close = text.find('>', i);
        if (close == std::string_view::npos) {
            current += text.substr(i);
            break;
        }
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool handled = false;
        if (!tag.empty() && tag[0] == '/') {
            char kind = tag == "/color" ? 'c' : tag == "/size" ? 's' : tag == "/b" ? 'b' : 0;
            // Searches from the innermost tag outward and removes the nearest of this kind, so
            // tags may close out of order: after "<color=red><size=20>x</color>" the size still
            // holds. With kind 0 the loop doesn't run and the tag stays as text.
            for (size_t k = stack.size(); kind && k-- > 0;) {
                if (stack[k].kind != kind) continue;
                flush();
                stack.erase(stack.begin() + static_cast<long>(k));
                restore();
                handled = true;
                break;
            }
        } else if (tag == "b") {
            flush();
            stack.push_back({'b', color, size, true});
            bold = true;
            handled = true;
        } else if (tag.rfind("color=", 0) == 0) {
            if (auto c = NamedColor(Unquote(tag.substr(6)))) {
                flush();
                stack.push_back({'c', *c, size, bold});
                color = *c;
                handled = true;
            }
        } else if (tag.rfind("size=", 0) == 0) {
            std::string v(Unquote(tag.substr(5)));
            // "N%" is a share of the text's own size.
            const bool percent = !v.empty() && v.back() == '%';
            // With a base size of 30, "50%" becomes 50 * 30 / 100 = 15. A bare "%" leaves an empty
            // string, which is refused below.
            if (percent) v.pop_back();
            char* end = nullptr;
            float s = std::strtof(v.c_str(), &end);
            if (percent) s = s * baseSize / 100;
            if (end && *end == '\0' && !v.empty() && s > 0) {
                flush();
                stack.push_back({'s', color, s, bold});
                size = s;
                handled = true;
            }
        }
        // For an unhandled tag just the '<' is copied and scanning resumes right after it, so in
        // "<<b>" the second '<' still opens a bold tag.
        if (handled)
            i = close + 1;
        else
            current += text[i++];  // shown as written
    }
    flush();
    return runs;
}

}  // namespace platform
