#pragma once
#include "frame/save/ISavableData.h"
#include "frame/save/SaveTable.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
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

    // A save section of such records; empty when the instance does not hold it.
    using Section = std::optional<SaveTable<ItemsCountSaveData>>;
    // Puts a record of count things under the name, when the section is held.
    static void Store(Section& section, const std::string& name, size_t count);
    // The saved count under the name cut to the holder's capacity; none without a record.
    static std::optional<int> Restore(const Section& section, const std::string& name, int capacity,
                                      std::string_view holder);
};
