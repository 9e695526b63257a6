#pragma once
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

// Thrown by BinaryRecordReader when the data ends early or is malformed; caught by the save file reader, never
// outside the save code.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads values written by BinaryRecordWriter.
class BinaryRecordReader {
public:
    explicit BinaryRecordReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    bool ReadBool() { return Take(1)[0] != 0; }
    uint8_t ReadByte() { return Take(1)[0]; }
    uint16_t ReadUInt16();
    int32_t ReadInt32();
    float ReadFloat();
    std::string ReadString();
    int32_t Read7BitLength();

    size_t Position() const { return pos_; }
    size_t Length() const { return bytes_.size(); }
    bool AtEnd() const { return pos_ >= bytes_.size(); }

private:
    std::span<const uint8_t> Take(size_t n);
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};
