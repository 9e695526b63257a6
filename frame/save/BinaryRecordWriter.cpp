/*
 * Breaks each value into bytes, lowest first, and appends them to one buffer, so values must be
 * read back in the order of the calls.
 */
#include "frame/save/BinaryRecordWriter.h"

#include <bit>
#include <cstring>

void BinaryRecordWriter::WriteUInt16(uint16_t v) {
    bytes_.push_back(static_cast<uint8_t>(v & 0xFF));
    bytes_.push_back(static_cast<uint8_t>(v >> 8));
}

void BinaryRecordWriter::WriteInt32(int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        bytes_.push_back(static_cast<uint8_t>((u >> (8 * i)) & 0xFF));
}

void BinaryRecordWriter::WriteFloat(float v) {
    WriteInt32(static_cast<int32_t>(std::bit_cast<uint32_t>(v)));
}

// Each byte carries seven bits, low group first, and its top bit says that more follow: 300
// becomes 0xAC 0x02, while 0 still takes one byte.
void BinaryRecordWriter::Write7BitLength(uint32_t n) {
    while (n >= 0x80) {
        bytes_.push_back(static_cast<uint8_t>((n & 0x7F) | 0x80));
        n >>= 7;
    }
    bytes_.push_back(static_cast<uint8_t>(n));
}

void BinaryRecordWriter::WriteString(std::string_view utf8) {
    Write7BitLength(static_cast<uint32_t>(utf8.size()));
    bytes_.insert(bytes_.end(), utf8.begin(), utf8.end());
}
