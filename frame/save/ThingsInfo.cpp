#include "frame/save/ThingsInfo.h"

void WriteThingsInfos(BinaryRecordWriter& writer, const std::optional<std::vector<ThingsInfo>>& infos) {
    if (!infos) {
        writer.WriteInt32(0);
        return;
    }
    writer.WriteInt32(static_cast<int32_t>(infos->size()));
    for (const auto& info : *infos) {
        writer.WriteString(info.ThingName);
        writer.WriteUInt16(info.Count);
    }
}

std::optional<std::vector<ThingsInfo>> ReadThingsInfos(BinaryRecordReader& reader) {
    int32_t n = reader.ReadInt32();
    if (n <= 0) return std::nullopt;
    std::vector<ThingsInfo> infos;
    for (int32_t i = 0; i < n; ++i) {
        ThingsInfo info;
        info.ThingName = reader.ReadString();
        info.Count = reader.ReadUInt16();
        infos.push_back(std::move(info));
    }
    return infos;
}

void WriteUInt16List(BinaryRecordWriter& writer, const std::vector<uint16_t>& values) {
    writer.WriteInt32(static_cast<int32_t>(values.size()));
    for (uint16_t v : values)
        writer.WriteUInt16(v);
}

std::vector<uint16_t> ReadUInt16List(BinaryRecordReader& reader) {
    int32_t n = reader.ReadInt32();
    std::vector<uint16_t> values;
    for (int32_t i = 0; i < n; ++i)
        values.push_back(reader.ReadUInt16());
    return values;
}

void WriteByteList(BinaryRecordWriter& writer, const std::vector<uint8_t>& values) {
    writer.WriteInt32(static_cast<int32_t>(values.size()));
    for (uint8_t v : values)
        writer.WriteByte(v);
}

std::vector<uint8_t> ReadByteList(BinaryRecordReader& reader) {
    int32_t n = reader.ReadInt32();
    std::vector<uint8_t> values;
    for (int32_t i = 0; i < n; ++i)
        values.push_back(reader.ReadByte());
    return values;
}
