/*
 * Pins down the byte layout of the save records and the behaviour of the reader that takes them
 * back. The first test runs a table of writes, each through a new BinaryRecordWriter, and compares
 * the bytes exactly, so a change of field order or width fails even if reader and writer still
 * agree with each other. The second sends a backpack through Write and Load, then feeds ReadString
 * broken length prefixes.
 */
#include <gtest/gtest.h>

#include "frame/save/BackPackSaveData.h"
#include "frame/save/BinaryRecordReader.h"
#include "frame/save/BinaryRecordWriter.h"
#include "frame/save/FactorySaveData.h"
#include "frame/save/ItemsCountSaveData.h"
#include "frame/save/MiningZoneSolidSaveData.h"
#include "frame/save/PatternSaveData.h"

#include <functional>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

namespace {
// Each call starts from a new writer, so the bytes of one case owe nothing to the cases before it.
Bytes Written(const std::function<void(BinaryRecordWriter&)>& write) {
    BinaryRecordWriter w;
    write(w);
    return w.Bytes();
}
}  // namespace

TEST(BinaryRecordTest, ValuesEncodeByteExactly) {
    struct Case {
        const char* what;
        std::function<void(BinaryRecordWriter&)> write;
        Bytes expected;
    };
    // Lengths are written seven bits at a time, lowest first, with the top bit set while more
    // follow. 300 is 2 * 128 + 44, so 44 (0x2C) with the top bit gives 0xAC, and then comes 0x02.
    std::vector<Case> cases = {
        {"true", [](auto& w) { w.WriteBool(true); }, {0x01}},
        {"uint16 little-endian", [](auto& w) { w.WriteUInt16(0x1234); }, {0x34, 0x12}},
        {"int32 -2", [](auto& w) { w.WriteInt32(-2); }, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"float 1.0", [](auto& w) { w.WriteFloat(1.0f); }, {0x00, 0x00, 0x80, 0x3F}},
        {"empty string", [](auto& w) { w.WriteString(""); }, {0x00}},
        {"length 127", [](auto& w) { w.Write7BitLength(127); }, {0x7F}},
        {"length 128", [](auto& w) { w.Write7BitLength(128); }, {0x80, 0x01}},
        {"length 300", [](auto& w) { w.Write7BitLength(300); }, {0xAC, 0x02}},
        {"length 16383", [](auto& w) { w.Write7BitLength(16383); }, {0xFF, 0x7F}},
        {"length 16384", [](auto& w) { w.Write7BitLength(16384); }, {0x80, 0x80, 0x01}},
        {"a two-byte character counts 2", [](auto& w) { w.WriteString("\xC3\xA9"); }, {0x02, 0xC3, 0xA9}},
        {"backpack A,A,B,A as two stacks",
         [](auto& w) {
             // The number of stacks takes four bytes; each stack is then a length-prefixed name
             // and a two-byte count.
             BackPackSaveData r;
             r.SavedThings = std::vector<ThingsInfo>{{"A", 3}, {"B", 1}};
             r.Write(w);
         },
         {0x02, 0, 0, 0, 0x01, 'A', 0x03, 0x00, 0x01, 'B', 0x01, 0x00}},
        {"empty backpack", [](auto& w) { BackPackSaveData().Write(w); }, {0, 0, 0, 0}},
        {"farm of 12",
         [](auto& w) {
             ItemsCountSaveData r;
             r.Count = 12;
             r.Write(w);
         },
         {0x0C, 0x00}},
        {"empty mining zone", [](auto& w) { MiningZoneSolidSaveData().Write(w); }, {0, 0, 0, 0, 0, 0}},
        {"completed pattern",
         [](auto& w) {
             PatternSaveData r;
             r.IsCompleted = true;
             r.Write(w);
         },
         {0x01, 0, 0, 0, 0}},
        {"pattern with nodes 0, 1, 4",
         [](auto& w) {
             // One byte for the flag, four for the number of nodes and two for each node: 1 + 4 +
             // 6 = 11 bytes.
             PatternSaveData r;
             r.Indexes = {0, 1, 4};
             r.Write(w);
         },
         {0x00, 0x03, 0, 0, 0, 0x00, 0x00, 0x01, 0x00, 0x04, 0x00}},
        {"factory 5, 0 in and 12 out",
         [](auto& w) {
             FactorySaveData r;
             r.InCounts = {5, 0};
             r.OutCounts = {12};
             r.Write(w);
         },
         {0x02, 0, 0, 0, 0x05, 0, 0, 0, 0x01, 0, 0, 0, 0x0C, 0}},
    };
    for (auto& c : cases)
        EXPECT_EQ(Written(c.write), c.expected) << c.what;

    // 200 is 128 + 72, so the prefix is 0x48 with the top bit set, then 0x01.
    Bytes prefix = Written([](auto& w) { w.WriteString(std::string(200, 'x')); });
    EXPECT_EQ(prefix[0], 0xC8);
    EXPECT_EQ(prefix[1], 0x01);
}

TEST(BinaryRecordTest, RecordsRoundTripAndBadLengthsAreRefused) {
    BackPackSaveData pack;
    pack.SavedThings = std::vector<ThingsInfo>{{"Wood", 27}, {"Stone\xC3\xA9", 1}};
    Bytes bytes = Written([&](auto& w) { pack.Write(w); });
    BinaryRecordReader r(bytes);
    BackPackSaveData back;
    back.Load(r);
    ASSERT_TRUE(back.SavedThings.has_value());
    EXPECT_EQ(back.SavedThings->at(1).ThingName, "Stone\xC3\xA9");
    EXPECT_EQ(back.SavedThings->at(0).Count, 27);
    EXPECT_TRUE(r.AtEnd());

    // A stack count of zero loads as no value, not as an empty vector, so callers must test
    // SavedThings before using it.
    Bytes empty = {0, 0, 0, 0};
    BinaryRecordReader re(empty);
    BackPackSaveData none;
    none.Load(re);
    EXPECT_FALSE(none.SavedThings.has_value());

    // In order: a length still unfinished after five bytes, a five-byte length with all 32 bits
    // set, a length of 5 with two characters left, and a length whose next byte is absent.
    for (Bytes bad : {Bytes{0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
                      Bytes{0x05, 'a', 'b'}, Bytes{0x80}}) {
        BinaryRecordReader br(bad);
        EXPECT_THROW(br.ReadString(), SaveFormatError);
    }
}
