/*
 * Converts lists to and from the save record's form, a count followed by the elements. Each reader
 * makes its calls in the same order and widths as its writer, so a change to one has to be made to
 * the other, or every later field is read from the wrong place. Stacks of things have their own
 * pair of functions because such a list may be absent; the number lists share two templates that
 * take the element's read or write as a lambda.
 */
#include "frame/save/ThingsInfo.h"

void WriteThingsInfos(BinaryRecordWriter& writer, const std::optional<std::vector<ThingsInfo>>& infos) {
    // An absent list is written like an empty one, as a bare count of 0.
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
    // An empty list therefore comes back as absent: size 0 is written as 0 and read as nullopt.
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

namespace {

template <class T, class WriteOne>
void WriteList(BinaryRecordWriter& writer, const std::vector<T>& values, WriteOne writeOne) {
    writer.WriteInt32(static_cast<int32_t>(values.size()));
    for (const T& v : values)
        writeOne(v);
}

// A count of 0 or less reads as an empty list.
template <class T, class ReadOne>
std::vector<T> ReadList(BinaryRecordReader& reader, ReadOne readOne) {
    int32_t n = reader.ReadInt32();
    std::vector<T> values;
    for (int32_t i = 0; i < n; ++i)
        values.push_back(readOne());
    return values;
}

}  // namespace

void WriteUInt16List(BinaryRecordWriter& writer, const std::vector<uint16_t>& values) {
    WriteList(writer, values, [&](uint16_t v) { writer.WriteUInt16(v); });
}

std::vector<uint16_t> ReadUInt16List(BinaryRecordReader& reader) {
    return ReadList<uint16_t>(reader, [&] { return reader.ReadUInt16(); });
}

void WriteByteList(BinaryRecordWriter& writer, const std::vector<uint8_t>& values) {
    WriteList(writer, values, [&](uint8_t v) { writer.WriteByte(v); });
}

std::vector<uint8_t> ReadByteList(BinaryRecordReader& reader) {
    return ReadList<uint8_t>(reader, [&] { return reader.ReadByte(); });
}
