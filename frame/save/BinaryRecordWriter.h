#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

// Appends values in the save files' binary encoding: little-endian, no padding, booleans as one byte, strings as
// UTF-8 bytes after their byte length in 7-bit groups.
class BinaryRecordWriter {
public:
    void WriteBool(bool v) { bytes_.push_back(v ? 1 : 0); }
    void WriteByte(uint8_t v) { bytes_.push_back(v); }
    void WriteUInt16(uint16_t v);
    void WriteInt32(int32_t v);
    void WriteFloat(float v);
    void WriteString(std::string_view utf8);
    void Write7BitLength(uint32_t n);

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::vector<uint8_t> TakeBytes() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};
