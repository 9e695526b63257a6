#pragma once
#include "economy/constructions/PatternStage.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct StageThingData {
    std::string Thing;  // a thing configuration's name
    float Factor = 0;
    bool GenerateChildQuests = false;

    template <class V>
    void Fields(V& v) {
        v("Thing", Thing);
        v("Factor", Factor);
        v("GenerateChildQuests", GenerateChildQuests);
    }
};

struct PatternStageData {
    std::optional<std::vector<StageThingData>> CompleteThings;

    template <class V>
    void Fields(V& v) {
        v("CompleteThings", CompleteThings);
    }
};

struct PatternData {
    std::string Name;
    std::optional<std::vector<PatternStageData>> Stages;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Stages", Stages);
    }
};

struct PatternsData {
    std::optional<std::vector<PatternData>> Patterns;

    template <class V>
    void Fields(V& v) {
        v("Patterns", Patterns);
    }
};

// Remote stages of thing patterns (remote field "patternStagesData"), by the asset name of the pattern's
// configuration.
class ParsedRemotePatternStagesData {
public:
    // Finds a thing configuration by name (GameConfig's ThingsOptions); null for an unknown name.
    using ThingLookup = std::function<ThingConfig*(const std::string& name)>;

    ParsedRemotePatternStagesData() = default;
    // Parses the text; empty, unreadable or pattern-less texts leave the map empty.
    ParsedRemotePatternStagesData(const std::string& json, const ThingLookup& findThing);

    // The remote stages of the configuration, else its own; when neither has a stage, one generated stage with
    // every distinct thing kind of the pattern at factor 0.3.
    std::vector<PatternStage> GetStages(const std::string& configName, const std::vector<PatternStage>& ownStages,
                                        const std::vector<ThingConfig*>& thingKinds) const;

    std::map<std::string, std::vector<PatternStage>> parsedMap;

private:
    void Parse(const std::string& json, const ThingLookup& findThing);
    static std::optional<PatternStage> ConvertStage(const PatternStageData& data, const ThingLookup& findThing);
};
