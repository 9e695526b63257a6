/*
 * Saves a list of chest indexes as bytes, writing an absent list and an empty one alike.
 */
#pragma once
#include "frame/save/ThingsInfo.h"

#include <optional>

// The chests still standing at a chest spawner.
class ChestSaveData : public ISavableData {
public:
    std::optional<std::vector<uint8_t>> ActiveChestsIndexes;

    void Write(BinaryRecordWriter& writer) const override {
        WriteByteList(writer, ActiveChestsIndexes.value_or(std::vector<uint8_t>{}));
    }
    void Load(BinaryRecordReader& reader) override {
        auto list = ReadByteList(reader);
        // An empty list loads as no value, so after a load a present list has at least one index.
        if (list.empty())
            ActiveChestsIndexes.reset();
        else
            ActiveChestsIndexes = std::move(list);
    }
};
