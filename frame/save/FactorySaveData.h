#pragma once
#include "frame/save/ThingsInfo.h"

// A factory's record: the number of things on each input stock and on each output stock, in line order.
class FactorySaveData : public ISavableData {
public:
    std::vector<uint16_t> InCounts;
    std::vector<uint16_t> OutCounts;

    void Write(BinaryRecordWriter& writer) const override {
        WriteUInt16List(writer, InCounts);
        WriteUInt16List(writer, OutCounts);
    }
    void Load(BinaryRecordReader& reader) override {
        InCounts = ReadUInt16List(reader);
        OutCounts = ReadUInt16List(reader);
    }
};
