/*
 * Decodes little-endian values from a byte span, with Take as the single bounds check and the only
 * place that moves the position. A read that runs past the end throws and leaves the position
 * where that Take began.
 */
#include "frame/save/BinaryRecordReader.h"

#include <bit>

std::span<const uint8_t> BinaryRecordReader::Take(size_t n) {
    // Compared by subtraction, since pos_ + n could wrap for a huge n; pos_ never exceeds the
    // size.
    if (n > bytes_.size() - pos_) throw SaveFormatError("Unable to read beyond the end of the stream.");
    auto s = bytes_.subspan(pos_, n);
    pos_ += n;
    return s;
}

uint16_t BinaryRecordReader::ReadUInt16() {
    auto b = Take(2);
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

int32_t BinaryRecordReader::ReadInt32() {
    auto b = Take(4);
    uint32_t u = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                 (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
    return static_cast<int32_t>(u);
}

float BinaryRecordReader::ReadFloat() {
    return std::bit_cast<float>(static_cast<uint32_t>(ReadInt32()));
}

int32_t BinaryRecordReader::Read7BitLength() {
    uint32_t value = 0;
    for (int i = 0; i < 5; ++i) {
        uint8_t b = ReadByte();
        // The fifth byte supplies bits 28 to 31, so only its low four bits may be set.
        if (i == 4 && b > 0x0F)
            throw SaveFormatError("Too many bytes in what should have been a 7-bit encoded length.");
        // Low groups come first: 0xAC 0x02 gives 44 + (2 << 7) = 300.
        value |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) {
            if (static_cast<int32_t>(value) < 0) throw SaveFormatError("Negative string length.");
            return static_cast<int32_t>(value);
        }
    }
    throw SaveFormatError("Too many bytes in what should have been a 7-bit encoded length.");
}

std::string BinaryRecordReader::ReadString() {
    int32_t n = Read7BitLength();
    // The length is a byte count and cannot be negative here, so the cast is exact.
    auto b = Take(static_cast<size_t>(n));
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}
