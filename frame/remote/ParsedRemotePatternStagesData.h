#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class ThingConfig;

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

// A thing of a remote stage, found by its name.
struct RemoteStageThing {
    ThingConfig* Thing = nullptr;
    float Factor = 0;
    bool GenerateChildQuests = false;
};

// A remote stage: the things of its entry that were found.
struct RemotePatternStage {
    std::vector<RemoteStageThing> CompleteThings;
};

// Remote stages of thing patterns (remote field "patternStagesData"), by the asset name of the pattern's
// configuration. PatternStage::GetStages turns them into a pattern's stages.
class ParsedRemotePatternStagesData {
public:
    // Finds a thing configuration by name (GameConfig's ThingsOptions); null for an unknown name.
    using ThingLookup = std::function<ThingConfig*(const std::string& name)>;

    ParsedRemotePatternStagesData() = default;
    // Parses the text; empty, unreadable or pattern-less texts leave the map empty.
    ParsedRemotePatternStagesData(const std::string& json, const ThingLookup& findThing);

    std::map<std::string, std::vector<RemotePatternStage>> parsedMap;

private:
    void Parse(const std::string& json, const ThingLookup& findThing);
    static std::optional<RemotePatternStage> ConvertStage(const PatternStageData& data, const ThingLookup& findThing);
};
