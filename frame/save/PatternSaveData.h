#pragma once
#include "frame/save/ThingsInfo.h"

// A construction site's record: completed, or the indexes of the nodes that hold a thing.
class PatternSaveData : public ISavableData {
public:
    bool IsCompleted = false;
    std::vector<uint16_t> Indexes;

    void Write(BinaryRecordWriter& writer) const override {
        writer.WriteBool(IsCompleted);
        WriteUInt16List(writer, Indexes);
    }
    void Load(BinaryRecordReader& reader) override {
        IsCompleted = reader.ReadBool();
        Indexes = ReadUInt16List(reader);
    }
};
