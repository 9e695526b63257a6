/*
 * Checks the byte layout and the round trip of the zone and chest save records. Write turns a
 * record into bytes and Read fills a fresh record from them, so only the bytes carry state from
 * one to the other. The expected bytes are spelled out by hand, because a round trip alone would
 * still pass if writer and reader changed their layout together.
 */
#include <gtest/gtest.h>

#include "frame/save/BinaryRecordReader.h"
#include "frame/save/BinaryRecordWriter.h"
#include "frame/save/ChestSaveData.h"
#include "frame/save/PVEZonesData.h"

#include <cstring>

using Bytes = std::vector<uint8_t>;

namespace {

template <class Record>
Bytes Write(const Record& record) {
    BinaryRecordWriter writer;
    record.Write(writer);
    return writer.TakeBytes();
}

// When asked, left receives the number of bytes the record did not consume; 0 means that Load read
// exactly what Write wrote.
template <class Record>
Record Read(const Bytes& bytes, size_t* left = nullptr) {
    BinaryRecordReader reader(bytes);
    Record record;
    record.Load(reader);
    if (left) *left = reader.Length() - reader.Position();
    return record;
}

// Copies the float as it lies in memory, so the expected bytes follow the host's byte order.
Bytes FloatBytes(float f) {
    Bytes b(4);
    std::memcpy(b.data(), &f, 4);
    return b;
}

}  // namespace

// Each field at its place in the bytes and back: a fight half-way (flags written), a cleared zone (no flags) and
// one whose reward was taken.
TEST(ZoneAndChestRecordsTest, MonsterZoneRecordsRoundTripFieldByField) {
    struct Case {
        const char* name;
        PVEZonesData record;
        Bytes bytes;
    };
    PVEZonesData fighting;
    fighting.Monsters = std::vector<bool>{true, false, true};
    fighting.XPosition = 1.5f;
    fighting.YPosition = -2;
    fighting.ZPosition = 0.25f;
    PVEZonesData cleared;
    cleared.Completed = true;
    cleared.ChestTaken = true;
    cleared.XPosition = 3;
    PVEZonesData taken = cleared;
    taken.RewardTaken = true;

    // The last 14 bytes of a zone: two flags of one byte, then three floats of four.
    auto tail = [](const PVEZonesData& r) {
        Bytes b{static_cast<uint8_t>(r.ChestTaken), static_cast<uint8_t>(r.RewardTaken)};
        for (float f : {r.XPosition, r.YPosition, r.ZPosition})
            for (uint8_t x : FloatBytes(f))
                b.push_back(x);
        return b;
    };
    auto join = [](Bytes head, const Bytes& rest) {
        head.insert(head.end(), rest.begin(), rest.end());
        return head;
    };
    // The head is Completed, a four-byte count with the low byte first, then one byte per flag.
    // The fight gives 1 + 4 + 3 bytes, 22 with the tail; a zone without flags gives 19.
    const Case cases[] = {
        {"fighting", fighting, join({0, 3, 0, 0, 0, 1, 0, 1}, tail(fighting))},
        {"cleared", cleared, join({1, 0, 0, 0, 0}, tail(cleared))},
        {"reward taken", taken, join({1, 0, 0, 0, 0}, tail(taken))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes bytes = Write(c.record);
        EXPECT_EQ(bytes, c.bytes);
        // Starts at 1 so that the check for 0 fails if Read does not store a value.
        size_t left = 1;
        const PVEZonesData back = Read<PVEZonesData>(bytes, &left);
        EXPECT_EQ(left, 0u);
        EXPECT_EQ(back.Completed, c.record.Completed);
        // Both sides are optionals, so for the cleared zones the list read back must be unset, not
        // merely empty.
        EXPECT_EQ(back.Monsters, c.record.Monsters);
        EXPECT_EQ(back.ChestTaken, c.record.ChestTaken);
        EXPECT_EQ(back.RewardTaken, c.record.RewardTaken);
        EXPECT_EQ(back.XPosition, c.record.XPosition);
        EXPECT_EQ(back.YPosition, c.record.YPosition);
        EXPECT_EQ(back.ZPosition, c.record.ZPosition);
    }
}

// The writer writes the flags whenever the list is there, so an empty list reads back as none: a completed zone
// leaves the list empty.
TEST(ZoneAndChestRecordsTest, AnEmptyMonsterListReadsBackAsNone) {
    PVEZonesData record;
    record.Completed = true;
    record.Monsters = std::vector<bool>{};
    const PVEZonesData back = Read<PVEZonesData>(Write(record));
    EXPECT_FALSE(back.Monsters.has_value());
    EXPECT_TRUE(back.Completed);
}

TEST(ZoneAndChestRecordsTest, ChestSpawnerRecordsRoundTrip) {
    ChestSaveData closed;
    closed.ActiveChestsIndexes = std::vector<uint8_t>{3, 0, 254};
    // The first 3 is the count, the second is the first index. Each index takes a single byte.
    EXPECT_EQ(Write(closed), (Bytes{3, 0, 0, 0, 3, 0, 254}));
    EXPECT_EQ(Read<ChestSaveData>(Write(closed)).ActiveChestsIndexes, closed.ActiveChestsIndexes);

    // Every chest opened: a count of 0, and no list after reading.
    ChestSaveData opened;
    EXPECT_EQ(Write(opened), (Bytes{0, 0, 0, 0}));
    EXPECT_FALSE(Read<ChestSaveData>(Write(opened)).ActiveChestsIndexes.has_value());
    // A list that is set but empty reads back the same way as one never set.
    opened.ActiveChestsIndexes = std::vector<uint8_t>{};
    EXPECT_FALSE(Read<ChestSaveData>(Write(opened)).ActiveChestsIndexes.has_value());
}
