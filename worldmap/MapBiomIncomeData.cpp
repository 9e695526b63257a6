/*
 * Keeps the biomes' income records in memory and in the preferences, and tells when the next
 * income alert is due. Each record exists twice, with a usable date in biomInfos and in stored
 * form in biomSaveDatas; both lists share one order, so an index means the same biome in each.
 * Load fills both, Set changes both and then saves.
 */
#include "worldmap/MapBiomIncomeData.h"

#include "frame/Game.h"
#include "frame/GlobalConstants.h"
#include "frame/remote/ParsedRemoteData.h"
#include "frame/remote/RemoteJson.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

#include <algorithm>

MapBiomIncomeData::MapBiomIncomeData() {
    Load();
}

void MapBiomIncomeData::Load() {
    // Cleared before anything can fail, so a failed load leaves both lists empty instead of
    // keeping old records.
    biomInfos.clear();
    biomSaveDatas.clear();
    if (!platform::Prefs::HasKey(GlobalConstants::SAVE_MAP_BIOM_INCOME)) return;
    std::string error;
    auto read = ReadRemoteRecord<SaveData>(platform::Prefs::GetString(GlobalConstants::SAVE_MAP_BIOM_INCOME, ""),
                                           &error, "MapBiomIncomeData");
    // Text that parses but lacks the list leaves no error of its own, so one is supplied for the
    // shared log line below.
    if (read && !read->BiomDatas) error = "no \"BiomDatas\" list";
    if (!read || !read->BiomDatas) {
        platform::Log::Error("MapBiomIncomeData: can't read the stored income: {0}", error);
        return;
    }
    biomSaveDatas = std::move(*read->BiomDatas);
    for (const auto& data : biomSaveDatas)
        biomInfos.push_back(ToInfo(data));
}

// Writes from biomSaveDatas alone, so a change made only to biomInfos would not be stored. The
// keys must match the names in the Fields of SaveData and BiomSaveData, through which Load reads
// them back.
void MapBiomIncomeData::Save() const {
    platform::Json bioms = platform::Json::array();
    for (const auto& data : biomSaveDatas)
        bioms.push_back(
            {{"Name", data.Name}, {"ActiveBuildings", data.ActiveBuildings}, {"LastGetTime", data.LastGetTime}});
    platform::Json root = {{"BiomDatas", bioms}};
    platform::Prefs::SetString(GlobalConstants::SAVE_MAP_BIOM_INCOME, root.dump());
    platform::Prefs::Save();
}

MapBiomIncomeData::BiomInfo MapBiomIncomeData::Get(const std::string& biomName) const {
    for (const auto& info : biomInfos)
        if (info.Name == biomName) return info;
    // Not added to the lists; the biome gets a stored record only through Set.
    return BiomInfo{biomName, 0, DateTime{}};
}

void MapBiomIncomeData::Set(const BiomInfo& info) {
    bool replaced = false;
    for (size_t i = 0; i < biomInfos.size() && !replaced; ++i)
        if (biomInfos[i].Name == info.Name) {
            biomInfos[i] = info;
            // The same index in both lists keeps them paired.
            biomSaveDatas[i] = ToSaveData(info);
            replaced = true;
        }
    if (!replaced) {
        biomInfos.push_back(info);
        biomSaveDatas.push_back(ToSaveData(info));
    }
    Save();
}

DateTime MapBiomIncomeData::GetTimeOfNextAlert(std::optional<float> customFactor) const {
    if (biomInfos.empty()) return DateTime::FromDate(9999, 12, 31, 23, 59, 59, DateTime::Kind::Local);
    DateTime now = DateTime::Now();
    // Starting from 0 ignores claim times that lie ahead of the clock. If no biome has buildings,
    // the whole wait is still to come.
    double longest = 0;
    for (const auto& info : biomInfos)
        if (info.ActiveBuildings > 0) longest = std::max(longest, SecondsBetween(info.LastGetTime, now));
    const MetaRemoteData& tuning = Tuning();
    double factor = customFactor ? *customFactor : tuning.show_popup_edge;
    // With a factor of 0.5, a maximum of 7200 seconds and a longest wait of 3000, the alert is 600
    // seconds ahead; after a wait of 5000 it lies 1400 seconds back.
    double ahead = factor * tuning.money_max_time - longest;
    return DateTime{now.Ticks + static_cast<int64_t>(ahead * DateTime::TICKS_PER_SECOND), now.kind};
}

double MapBiomIncomeData::SecondsToNextAlert(std::optional<float> customFactor) const {
    // Negative once the moment has passed, and very large when there are no records.
    return SecondsBetween(DateTime::Now(), GetTimeOfNextAlert(customFactor));
}

const MetaRemoteData& MapBiomIncomeData::Tuning() {
    // Static, so the returned reference stays valid after the call.
    static const MetaRemoteData defaults;
    const ParsedRemoteData* parsed = Game::ParsedRemoteData();
    return parsed ? parsed->MetaRemoteData() : defaults;
}

MapBiomIncomeData::BiomSaveData MapBiomIncomeData::ToSaveData(const BiomInfo& info) {
    // ToInfo reverses this, so the two must use matching date conversions.
    return BiomSaveData{info.Name, info.ActiveBuildings, info.LastGetTime.ToBinary()};
}

MapBiomIncomeData::BiomInfo MapBiomIncomeData::ToInfo(const BiomSaveData& data) {
    return BiomInfo{data.Name, data.ActiveBuildings, DateTime::FromBinary(data.LastGetTime)};
}

double MapBiomIncomeData::SecondsBetween(const DateTime& from, const DateTime& to) {
    // Both dates are brought to UTC first, so a local and a universal date compare correctly. The
    // result is negative when the second date is the earlier one.
    int64_t a = from.ToUniversalTime().Ticks;
    int64_t b = to.ToUniversalTime().Ticks;
    return static_cast<double>(b - a) / DateTime::TICKS_PER_SECOND;
}
