#pragma once
#include "frame/save/ISavableData.h"

#include <cstddef>
#include <memory>
#include <string_view>

// How many things a farm or a resource generator holds; the kind comes from the building.
class ItemsCountSaveData : public ISavableData {
public:
    uint16_t Count = 0;

    void Write(BinaryRecordWriter& writer) const override { writer.WriteUInt16(Count); }
    void Load(BinaryRecordReader& reader) override { Count = reader.ReadUInt16(); }

    // A record of count things (at most 65535).
    static std::shared_ptr<ItemsCountSaveData> OfCount(size_t count);

    // The count, cut to the holder's capacity with a logged warning when it is above it.
    int CountWithin(int capacity, std::string_view holder) const;
};
