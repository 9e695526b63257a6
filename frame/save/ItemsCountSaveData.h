#pragma once
#include "frame/save/ISavableData.h"

// How many things a farm or a resource generator holds; the kind comes from the building.
class ItemsCountSaveData : public ISavableData {
public:
    uint16_t Count = 0;

    void Write(BinaryRecordWriter& writer) const override { writer.WriteUInt16(Count); }
    void Load(BinaryRecordReader& reader) override { Count = reader.ReadUInt16(); }
};
