#include "frame/remote/ParsedRemoteData.h"

#include "frame/helpers/ActionExtensions.h"
#include "frame/kit/Tovik.h"
#include "frame/remote/RemoteJson.h"

ParsedRemoteData::ParsedRemoteData(ParsedRemotePatternStagesData::ThingLookup findThing)
    : findThing_(std::move(findThing)) {
    if (Tovik::isInitialized())
        patternStagesData_ = ParsedRemotePatternStagesData(Tovik::gameConfig().patternStagesData, findThing_);
}

QuestsBuildingsLockMode ParsedRemoteData::ParseLockMode(const std::string& text) {
    if (text == "ByStage") return ::QuestsBuildingsLockMode::ByStage;
    if (text == "WithoutLock") return ::QuestsBuildingsLockMode::WithoutLock;
    return ::QuestsBuildingsLockMode::ByChain;
}

void ParsedRemoteData::OnTovikInitialized() {
    Apply(Tovik::gameConfig());
}

void ParsedRemoteData::Apply(const TovikGameConfig& config) {
    ApplySteps(config);
    isParsed_ = true;
    ActionExtensions::SafeInvoke(OnParsed);
}

// In order; a record that cannot be read is logged and ends the steps.
void ParsedRemoteData::ApplySteps(const TovikGameConfig& config) {
    patternStagesData_ = ParsedRemotePatternStagesData(config.patternStagesData, findThing_);
    if (!config.questsBuildingsLockMode.empty())
        questsBuildingsLockMode = ParseLockMode(config.questsBuildingsLockMode);
    if (!ReplaceRemoteRecord(config.map_meta_data, metaRemoteData_, "ParsedRemoteData.OnTovikInitialized")) return;
    if (!ReplaceRemoteRecord(config.skins_data, skinsRemoteData_, "ParsedRemoteData.OnTovikInitialized")) return;
    remoteTags_.SetJson(config.remote_tags);
}
