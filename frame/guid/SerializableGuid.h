#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// A 128-bit identifier kept as four unsigned 32-bit parts, so authored data can store it as plain numbers.
struct SerializableGuid {
    uint32_t GuidPart1 = 0;
    uint32_t GuidPart2 = 0;
    uint32_t GuidPart3 = 0;
    uint32_t GuidPart4 = 0;

    template <class V>
    void Fields(V& v) {
        v("GuidPart1", GuidPart1);
        v("GuidPart2", GuidPart2);
        v("GuidPart3", GuidPart3);
        v("GuidPart4", GuidPart4);
    }

    static SerializableGuid Empty() { return {}; }
    bool IsEmpty() const { return GuidPart1 == 0 && GuidPart2 == 0 && GuidPart3 == 0 && GuidPart4 == 0; }

    bool Equals(const SerializableGuid& other) const { return *this == other; }
    // False for none.
    bool Equals(const SerializableGuid* other) const { return other && *this == *other; }
    // -1, 0 or 1 by the part-by-part order; -1 against none.
    int CompareTo(const SerializableGuid& other) const;
    int CompareTo(const SerializableGuid* other) const { return other ? CompareTo(*other) : -1; }
    int32_t GetHashCode() const;

    // "{0} {1} {2} {3}" of the four parts.
    std::string ToString() const;
    // The inverse of ToString: exactly four unsigned 32-bit decimals split by single spaces.
    static bool TryParce(std::string_view text, SerializableGuid& guid);

    bool operator==(const SerializableGuid&) const = default;
    bool operator<(const SerializableGuid& o) const { return CompareTo(o) < 0; }
    bool operator>(const SerializableGuid& o) const { return CompareTo(o) > 0; }
};

template <>
struct std::hash<SerializableGuid> {
    size_t operator()(const SerializableGuid& g) const noexcept { return static_cast<uint32_t>(g.GetHashCode()); }
};
