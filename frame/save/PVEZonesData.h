/*
 * Saves a zone's flags, monster list and position field by field, with Write and Load bound to the
 * same order.
 */
#pragma once
#include "frame/save/ThingsInfo.h"

#include <optional>

// A monster zone's record.
class PVEZonesData : public ISavableData {
public:
    bool Completed = false;
    std::optional<std::vector<bool>> Monsters;
    bool ChestTaken = false;
    bool RewardTaken = false;
    float XPosition = 0, YPosition = 0, ZPosition = 0;

    void Write(BinaryRecordWriter& writer) const override {
        writer.WriteBool(Completed);
        // The count takes four bytes and each monster one, so true, false is written as 2 0 0 0 1
        // 0. An absent list and an empty one both write a count of 0.
        writer.WriteInt32(Monsters ? static_cast<int32_t>(Monsters->size()) : 0);
        if (Monsters)
            for (bool m : *Monsters)
                writer.WriteBool(m);
        writer.WriteBool(ChestTaken);
        writer.WriteBool(RewardTaken);
        writer.WriteFloat(XPosition);
        writer.WriteFloat(YPosition);
        writer.WriteFloat(ZPosition);
    }
    void Load(BinaryRecordReader& reader) override {
        Completed = reader.ReadBool();
        int32_t n = reader.ReadInt32();
        // A zero count leaves Monsters untouched, which means absent only in a fresh record; a
        // reused one would keep its old list.
        if (n > 0) {
            Monsters.emplace();
            for (int32_t i = 0; i < n; ++i)
                Monsters->push_back(reader.ReadBool());
        }
        ChestTaken = reader.ReadBool();
        RewardTaken = reader.ReadBool();
        XPosition = reader.ReadFloat();
        YPosition = reader.ReadFloat();
        ZPosition = reader.ReadFloat();
    }
};
