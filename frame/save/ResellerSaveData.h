#pragma once
#include "frame/save/ThingsInfo.h"

// The things laid out at the reseller, one entry per thing kind.
class ResellerSaveData : public ISavableData {
public:
    std::optional<std::vector<ThingsInfo>> SavedThings;

    void Write(BinaryRecordWriter& writer) const override { WriteThingsInfos(writer, SavedThings); }
    void Load(BinaryRecordReader& reader) override { SavedThings = ReadThingsInfos(reader); }
};
