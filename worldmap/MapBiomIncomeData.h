#pragma once
#include "frame/helpers/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct MetaRemoteData;

// The idle income of each biome on the world map, kept under "PP_bin": one record per biome, in the order the
// biomes were first seen.
class MapBiomIncomeData {
public:
    struct BiomInfo {
        std::string Name;
        int ActiveBuildings = 0;  // built money-making buildings when the map last counted them
        DateTime LastGetTime;     // local clock when the income was last claimed or started
    };
    struct BiomSaveData {
        std::string Name;
        int ActiveBuildings = 0;
        int64_t LastGetTime = 0;  // stored-time form

        template <class V>
        void Fields(V& v) {
            v("Name", Name);
            v("ActiveBuildings", ActiveBuildings);
            v("LastGetTime", LastGetTime);
        }
    };
    struct SaveData {
        std::optional<std::vector<BiomSaveData>> BiomDatas;

        template <class V>
        void Fields(V& v) {
            v("BiomDatas", BiomDatas);
        }
    };

    // Reads the stored records at once; a missing or unreadable text gives no records.
    MapBiomIncomeData();

    void Load();
    void Save() const;
    // The record of the biome, or a fresh unstored one with the zero date.
    BiomInfo Get(const std::string& biomName) const;
    // Replaces the biome's record or appends it, and stores all.
    void Set(const BiomInfo& info);
    // When the longest-waiting biome with buildings reaches factor × money_max_time seconds (factor defaults to
    // show_popup_edge); the largest date without records. It lies in the past when that moment has passed.
    DateTime GetTimeOfNextAlert(std::optional<float> customFactor = std::nullopt) const;
    // Seconds from now to that moment; alerts further away than ALERT_LONGEST_WAIT are not waited for.
    double SecondsToNextAlert(std::optional<float> customFactor = std::nullopt) const;
    static constexpr double ALERT_LONGEST_WAIT = 36000;
    const std::vector<BiomInfo>& BiomInfos() const { return biomInfos; }

    // The remote tuning of the income, or its defaults before the services exist.
    static const MetaRemoteData& Tuning();
    static BiomSaveData ToSaveData(const BiomInfo& info);
    static BiomInfo ToInfo(const BiomSaveData& data);
    // Seconds from one date to another, whatever their kinds.
    static double SecondsBetween(const DateTime& from, const DateTime& to);

private:
    std::vector<BiomInfo> biomInfos;
    std::vector<BiomSaveData> biomSaveDatas;
};
