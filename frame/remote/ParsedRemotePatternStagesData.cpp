/*
 * Converts the remote pattern text into a map from pattern name to stages, resolving thing names
 * to configurations through the supplied lookup. Parse walks the patterns and ConvertStage handles
 * one stage at a time. Bad entries are logged and skipped one by one, so the rest of the text
 * still takes effect.
 */
#include "frame/remote/ParsedRemotePatternStagesData.h"

#include "frame/remote/RemoteJson.h"
#include "platform/core/Log.h"

using platform::Log;

ParsedRemotePatternStagesData::ParsedRemotePatternStagesData(const std::string& json, const ThingLookup& findThing) {
    Parse(json, findThing);
}

void ParsedRemotePatternStagesData::Parse(const std::string& json, const ThingLookup& findThing) {
    if (json.empty()) return;
    std::string error;
    auto data = ReadRemoteRecord<PatternsData>(json, &error, "ParsedRemotePatternStagesData.Parse");
    if (!data) {
        Log::Error("ParsedRemotePatternStagesData.Parse: {}", error);
        return;
    }
    // Tested before the clear, so a text without patterns leaves the map as it was.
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
        std::vector<RemotePatternStage> stages;
        for (const PatternStageData& stageData : *pattern.Stages) {
            auto stage = ConvertStage(stageData, findThing);
            if (stage)
                stages.push_back(std::move(*stage));
            else
                Log::Error("ParsedRemotePatternStagesData.Parse wrong stage, pName: " + pattern.Name);
        }
        // A pattern with no usable stage gets no entry, and a repeated name replaces the earlier
        // stages instead of adding to them.
        if (!stages.empty()) parsedMap[pattern.Name] = std::move(stages);
    }
}

std::optional<RemotePatternStage> ParsedRemotePatternStagesData::ConvertStage(const PatternStageData& data,
                                                                              const ThingLookup& findThing) {
    // Only an entry that lists no things is refused as a stage.
    if (!data.CompleteThings || data.CompleteThings->empty()) {
        Log::Error("Empty Stage in PatternStageData");
        return std::nullopt;
    }
    RemotePatternStage stage;
    for (const StageThingData& thingData : *data.CompleteThings) {
        // Without a lookup function every name counts as unknown.
        ThingConfig* config = findThing ? findThing(thingData.Thing) : nullptr;
        if (!config) {
            Log::Error("Can't  find thing with name: " + thingData.Thing);
            continue;
        }
        stage.CompleteThings.push_back({config, thingData.Factor, thingData.GenerateChildQuests});
    }
    // Unknown names are left out, so with all of them unknown the stage is returned with an empty
    // list and still takes its place in the pattern's order.
    return stage;
}
