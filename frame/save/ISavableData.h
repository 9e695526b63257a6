#pragma once
#include "frame/save/BinaryRecordReader.h"
#include "frame/save/BinaryRecordWriter.h"

// A save record: Load reads exactly what Write wrote, into a fresh empty record.
class ISavableData {
public:
    virtual ~ISavableData() = default;
    virtual void Write(BinaryRecordWriter& writer) const = 0;
    virtual void Load(BinaryRecordReader& reader) = 0;
};
