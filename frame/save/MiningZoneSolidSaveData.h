#pragma once
#include "frame/save/ThingsInfo.h"

// The blocks standing in a solid mining zone: per spawn point, the number of layers that hold a block.
class MiningZoneSolidSaveData : public ISavableData {
public:
    std::vector<uint8_t> Indexes;
    uint16_t MinedCount = 0;

    void Write(BinaryRecordWriter& writer) const override {
        WriteByteList(writer, Indexes);
        writer.WriteUInt16(MinedCount);
    }
    void Load(BinaryRecordReader& reader) override {
        Indexes = ReadByteList(reader);
        MinedCount = reader.ReadUInt16();
    }
};
