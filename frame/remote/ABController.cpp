/*
 * Keeps a record that is replaced whole from the kit's abInfo text, and searches its lists in
 * order, so the first match wins.
 */
#include "frame/remote/ABController.h"

#include "frame/kit/Tovik.h"
#include "frame/remote/RemoteJson.h"

#include <algorithm>

const TriggersOffsetInfo* ABRemoteData::GetTriggerInfo(const std::string& name) const {
    if (!triggersInfos) return nullptr;
    for (const auto& info : *triggersInfos)
        if (info.TriggerName == name) return &info;
    return nullptr;
}

int ABRemoteData::GetGeneratorsCost(int visualLevelId) const {
    if (!generatorsData) return -1;
    // With entries {levels 1, 2; count 5} and {levels 2, 3; count 9}, level 2 gives 5 and level 4
    // gives -1.
    for (const auto& info : *generatorsData)
        if (std::find(info.levels.begin(), info.levels.end(), visualLevelId) != info.levels.end()) return info.count;
    return -1;
}

void ABController::OnTovikInitialized() {
    Apply(Tovik::gameConfig().abInfo);
}

void ABController::Apply(const std::string& json) {
    ReplaceRemoteRecord(json, remoteData, "ABController.OnTovikInitialized");
}
