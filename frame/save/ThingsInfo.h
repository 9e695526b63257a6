#pragma once
#include "frame/save/ISavableData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One stack of things of one kind: the kind's asset name and how many.
struct ThingsInfo {
    std::string ThingName;
    uint16_t Count = 0;
};

// The list form shared by backpacks and the reseller: a signed 32-bit count, then name and count per entry.
void WriteThingsInfos(BinaryRecordWriter& writer, const std::optional<std::vector<ThingsInfo>>& infos);
std::optional<std::vector<ThingsInfo>> ReadThingsInfos(BinaryRecordReader& reader);

// Lists of unsigned 16-bit values and of bytes: a signed 32-bit count, then the elements.
void WriteUInt16List(BinaryRecordWriter& writer, const std::vector<uint16_t>& values);
std::vector<uint16_t> ReadUInt16List(BinaryRecordReader& reader);
void WriteByteList(BinaryRecordWriter& writer, const std::vector<uint8_t>& values);
std::vector<uint8_t> ReadByteList(BinaryRecordReader& reader);
