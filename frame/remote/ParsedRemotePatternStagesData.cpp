#include "frame/remote/ParsedRemotePatternStagesData.h"

#include "frame/remote/RemoteJson.h"
#include "platform/core/Log.h"

#include <algorithm>

using platform::Log;

ParsedRemotePatternStagesData::ParsedRemotePatternStagesData(const std::string& json, const ThingLookup& findThing) {
    Parse(json, findThing);
}

void ParsedRemotePatternStagesData::Parse(const std::string& json, const ThingLookup& findThing) {
    if (json.empty()) return;
    std::string error;
    auto data = ReadRemoteRecord<PatternsData>(json, &error);
    if (!data) {
        Log::Error("ParsedRemotePatternStagesData.Parse: {}", error);
        return;
    }
    if (!data->Patterns || data->Patterns->empty()) return;
    parsedMap.clear();
    for (const PatternData& pattern : *data->Patterns) {
        if (pattern.Name.empty()) {
            Log::Error("ParsedRemotePatternStagesData.Parse miss pattern name");
            continue;
        }
        if (!pattern.Stages) {
            Log::Error("ParsedRemotePatternStagesData.Parse miss Stages, pName: " + pattern.Name);
            continue;
        }
        std::vector<PatternStage> stages;
        for (const PatternStageData& stageData : *pattern.Stages) {
            auto stage = ConvertStage(stageData, findThing);
            if (stage)
                stages.push_back(std::move(*stage));
            else
                Log::Error("ParsedRemotePatternStagesData.Parse wrong stage, pName: " + pattern.Name);
        }
        if (!stages.empty()) parsedMap[pattern.Name] = std::move(stages);
    }
}

std::optional<PatternStage> ParsedRemotePatternStagesData::ConvertStage(const PatternStageData& data,
                                                                        const ThingLookup& findThing) {
    if (!data.CompleteThings || data.CompleteThings->empty()) {
        Log::Error("Empty Stage in PatternStageData");
        return std::nullopt;
    }
    PatternStage stage;
    for (const StageThingData& thingData : *data.CompleteThings) {
        ThingConfig* config = findThing ? findThing(thingData.Thing) : nullptr;
        if (!config) {
            Log::Error("Can't  find thing with name: " + thingData.Thing);
            continue;
        }
        StageThing thing;
        thing.Thing = config;
        thing.Factor = thingData.Factor;
        thing.GenerateChildQuests = thingData.GenerateChildQuests;
        stage.CompleteThings.push_back(thing);
    }
    return stage;
}

std::vector<PatternStage> ParsedRemotePatternStagesData::GetStages(const std::string& configName,
                                                                   const std::vector<PatternStage>& ownStages,
                                                                   const std::vector<ThingConfig*>& thingKinds) const {
    auto it = parsedMap.find(configName);
    const std::vector<PatternStage>& stages = it != parsedMap.end() ? it->second : ownStages;
    if (!stages.empty()) return stages;
    PatternStage generated;
    std::vector<ThingConfig*> seen;
    for (ThingConfig* kind : thingKinds) {
        if (std::find(seen.begin(), seen.end(), kind) != seen.end()) continue;
        seen.push_back(kind);
        StageThing thing;
        thing.Thing = kind;
        thing.Factor = 0.3f;
        generated.CompleteThings.push_back(thing);
    }
    return {generated};
}
