/*
 * Orders, hashes, prints and parses the four-part identifier. Comparison and hashing take the
 * parts in the same fixed order as the text form, and TryParce reads back what ToString writes.
 */
#include "frame/guid/SerializableGuid.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

// The first differing part decides, so 1 0 0 9 comes before 1 0 1 0.
int SerializableGuid::CompareTo(const SerializableGuid& other) const {
    const std::array<uint32_t, 4> mine{GuidPart1, GuidPart2, GuidPart3, GuidPart4};
    const std::array<uint32_t, 4> theirs{other.GuidPart1, other.GuidPart2, other.GuidPart3, other.GuidPart4};
    for (size_t i = 0; i < mine.size(); ++i) {
        if (mine[i] < theirs[i]) return -1;
        if (mine[i] > theirs[i]) return 1;
    }
    return 0;
}

int32_t SerializableGuid::GetHashCode() const {
    // Unsigned arithmetic wraps on overflow without undefined behaviour. The parts 1 2 3 4 give
    // 62884804.
    uint32_t h = GuidPart1 * 397u;
    h = (h ^ GuidPart2) * 397u;
    h = (h ^ GuidPart3) * 397u;
    return static_cast<int32_t>(h ^ GuidPart4);
}

std::string SerializableGuid::ToString() const {
    return fmt::format("{0} {1} {2} {3}", GuidPart1, GuidPart2, GuidPart3, GuidPart4);
}

namespace {

bool ParsePart(std::string_view piece, uint32_t& out) {
    if (piece.empty()) return false;
    for (char c : piece)
        if (c < '0' || c > '9') return false;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), out);
    // A number above 4294967295 sets an error code and is refused.
    return ec == std::errc() && end == piece.data() + piece.size();
}

}  // namespace

bool SerializableGuid::TryParce(std::string_view text, SerializableGuid& guid) {
    // Cleared first, so a failed parse leaves an empty identifier. "0 0 0 0" also gives one but
    // returns true, so check the result.
    guid = Empty();
    if (text.empty()) return false;
    std::array<uint32_t, 4> parts{};
    size_t count = 0;
    size_t start = 0;
    while (true) {
        size_t space = text.find(' ', start);
        std::string_view piece = text.substr(start, space == std::string_view::npos ? space : space - start);
        // The count is tested first, so a fifth piece never reaches past the array. A double or
        // trailing space yields an empty piece and fails.
        if (count == parts.size() || !ParsePart(piece, parts[count])) return false;
        ++count;
        if (space == std::string_view::npos) break;
        start = space + 1;
    }
    if (count != parts.size()) return false;
    guid = SerializableGuid{parts[0], parts[1], parts[2], parts[3]};
    return true;
}
