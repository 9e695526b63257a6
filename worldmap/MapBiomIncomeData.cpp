#include "worldmap/MapBiomIncomeData.h"

#include "frame/GlobalConstants.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

MapBiomIncomeData::MapBiomIncomeData() {
    std::string text = platform::Prefs::GetString(GlobalConstants::SAVE_MAP_BIOM_INCOME, "");
    if (text.empty()) return;
    std::string error;
    auto json = platform::ParseJson(text, &error);
    if (json && json->is_object() && json->contains("bioms") && (*json)["bioms"].is_array())
        bioms = (*json)["bioms"];
    else
        platform::Log::Error("MapBiomIncomeData: can't read the stored income: {0}", error);
}
