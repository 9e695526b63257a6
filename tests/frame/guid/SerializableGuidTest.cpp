/*
 * Tests an identifier of four unsigned 32-bit parts: reading it from text, writing it back,
 * ordering and hashing. Parsing is driven by a table in which each row becomes a named test, while
 * ordering and hash values are checked directly. The hash is recomputed step by step in unsigned
 * arithmetic, so that wrapping is well defined.
 */
#include <gtest/gtest.h>

#include "frame/guid/SerializableGuid.h"

namespace {

struct ParseCase {
    const char* name;
    const char* text;
    bool ok;
    SerializableGuid expected;
};

class SerializableGuidParse : public testing::TestWithParam<ParseCase> {};

TEST_P(SerializableGuidParse, ReadsFourPartsSplitBySingleSpaces) {
    const ParseCase& c = GetParam();
    // Starts with non-empty parts, so a failed parse passes only if it really resets the output.
    SerializableGuid guid{9, 9, 9, 9};
    EXPECT_EQ(SerializableGuid::TryParce(c.text, guid), c.ok) << c.text;
    EXPECT_EQ(guid, c.expected) << c.text;  // a failure leaves the empty identifier
}

// The row's name becomes part of the test name, so it has to be unique and free of spaces. The two
// large numbers straddle the limit of a part: 4294967295 is the highest 32-bit value, 4294967296
// one too many.
INSTANTIATE_TEST_SUITE_P(Table, SerializableGuidParse,
                         testing::Values(ParseCase{"FourParts", "1 2 3 4", true, {1, 2, 3, 4}},
                                         ParseCase{"DoubleSpace", "1  2 3 4", false, {}},  // five pieces
                                         ParseCase{"LargestPart", "4294967295 0 0 0", true, {4294967295u, 0, 0, 0}},
                                         ParseCase{"PartTooLarge", "4294967296 0 0 0", false, {}},
                                         ParseCase{"Empty", "", false, {}}, ParseCase{"ThreeParts", "1 2 3", false, {}},
                                         ParseCase{"FiveParts", "1 2 3 4 5", false, {}},
                                         ParseCase{"TrailingSpace", "1 2 3 4 ", false, {}},
                                         ParseCase{"Negative", "-1 2 3 4", false, {}},
                                         ParseCase{"NotANumber", "1 x 3 4", false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SerializableGuid, TextRoundTripsAndOrderIsPartByPart) {
    SerializableGuid guid{1, 2, 3, 4};
    EXPECT_EQ(guid.ToString(), "1 2 3 4");
    SerializableGuid back;
    ASSERT_TRUE(SerializableGuid::TryParce(SerializableGuid{4294967295u, 7, 0, 1}.ToString(), back));
    EXPECT_EQ(back, (SerializableGuid{4294967295u, 7, 0, 1}));

    // The second part decides, 5 against 4; the nines that follow in low no longer matter.
    SerializableGuid high{0, 5, 0, 0}, low{0, 4, 9, 9};
    EXPECT_TRUE(high > low);
    EXPECT_TRUE(low < high);
    EXPECT_EQ(high.CompareTo(low), 1);
    EXPECT_EQ(low.CompareTo(high), -1);
    EXPECT_EQ(low.CompareTo(low), 0);
    // Against null the result is -1, so an identifier sorts before a missing one.
    EXPECT_EQ(low.CompareTo(nullptr), -1);
    EXPECT_FALSE(low.Equals(nullptr));
    // Unsigned order: the largest part is not negative.
    EXPECT_TRUE((SerializableGuid{4294967295u, 0, 0, 0}) > (SerializableGuid{1, 0, 0, 0}));
    EXPECT_TRUE(SerializableGuid::Empty().IsEmpty());
    EXPECT_FALSE(low.IsEmpty());
}

TEST(SerializableGuid, HashWrapsIn32Bits) {
    SerializableGuid guid{1, 2, 3, 4};
    uint32_t h = 1u * 397u;
    h = (h ^ 2u) * 397u;
    h = (h ^ 3u) * 397u;
    // Traced: 397, then 399 * 397 = 158403, then 158400 * 397 = 62884800, and the last XOR with 4
    // gives 62884804.
    EXPECT_EQ(guid.GetHashCode(), static_cast<int32_t>(h ^ 4u));
    SerializableGuid big{4294967295u, 4294967295u, 4294967295u, 4294967295u};
    // The product exceeds 32 bits and wraps to 4294966899, which is -397 when read as signed; the
    // whole chain ends at 62413560.
    uint32_t w = 4294967295u * 397u;
    w = (w ^ 4294967295u) * 397u;
    w = (w ^ 4294967295u) * 397u;
    EXPECT_EQ(big.GetHashCode(), static_cast<int32_t>(w ^ 4294967295u));
}

}  // namespace
