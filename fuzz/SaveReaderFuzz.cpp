// Feeds arbitrary bytes to the save file reader and to every record reader. Malformed input must be refused
// without a crash, a hang or a leak; whatever reads must write back to bytes that read again to the same bytes.
#include "frame/save/GameSaveData.h"
#include "platform/core/Log.h"

#include <cstdlib>
#include <span>

namespace {

GameSaveData Instance(int number) {
    switch (number) {
        case 0:
            return GameSaveData(true, false, false, false, false, false, false, false, false);
        case 1:
            return GameSaveData(false, true, false, false, false, false, false, false, false);
        case 2:
            return GameSaveData(false, false, true, false, false, false, false, false, false);
        case 3:
            return GameSaveData(false, false, false, true, true, false, true, true, true);
        default:
            return GameSaveData(false, false, false, false, false, true, false, false, false);
    }
}

template <class Record>
void ReadRecord(std::span<const uint8_t> bytes) {
    BinaryRecordReader reader(bytes);
    Record record;
    try {
        record.Load(reader);
    } catch (const SaveFormatError&) {
        return;
    }
    BinaryRecordWriter writer;
    record.Write(writer);
    Record again;
    BinaryRecordReader rereader(writer.Bytes());
    again.Load(rereader);  // a written record always reads back; a throw here ends the run as a finding
    BinaryRecordWriter rewriter;
    again.Write(rewriter);
    if (rewriter.Bytes() != writer.Bytes()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        platform::Log::SetStderr(false);
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    std::span<const uint8_t> bytes(data + 1, size - 1);
    switch (data[0] % 8) {
        case 0:
            ReadRecord<PatternSaveData>(bytes);
            break;
        case 1:
            ReadRecord<FactorySaveData>(bytes);
            break;
        case 2:
            ReadRecord<BackPackSaveData>(bytes);
            break;
        case 3:
            ReadRecord<ItemsCountSaveData>(bytes);
            break;
        case 4:
            ReadRecord<MiningZoneSolidSaveData>(bytes);
            break;
        case 5:
            ReadRecord<ChestSaveData>(bytes);
            break;
        case 6:
            ReadRecord<ResellerSaveData>(bytes);
            break;
        default:
            ReadRecord<PVEZonesData>(bytes);
            break;
    }

    // The file reader: the bytes with a valid version in front, then as they stand, for each instance.
    std::vector<uint8_t> file = {static_cast<uint8_t>(GameSaveData::SaveVersion() & 0xFF),
                                 static_cast<uint8_t>(GameSaveData::SaveVersion() >> 8)};
    file.insert(file.end(), bytes.begin(), bytes.end());
    GameSaveData loaded = Instance(data[0] % 5);
    if (loaded.LoadFromBytes(file)) {
        std::vector<uint8_t> written = loaded.WriteSaveData();
        GameSaveData back = Instance(data[0] % 5);
        if (!back.LoadFromBytes(written) || back.WriteSaveData() != written) std::abort();
    }
    GameSaveData raw = Instance(0);
    raw.LoadFromBytes(std::span<const uint8_t>(data, size));
    return 0;
}
