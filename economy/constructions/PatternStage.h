#pragma once
#include <string>
#include <vector>

class ParsedRemotePatternStagesData;
class ThingConfig;
class ThingsPattern;

// One kind of thing that a construction stage asks for.
struct StageThing {
    std::string thingName;  // no operation reads it
    ::ThingConfig* Thing = nullptr;
    float Factor = 0;  // the share of the pattern's nodes of that kind that make the stage
    bool GenerateChildQuests = true;

    template <class V>
    void Fields(V& v) {
        v("thingName", thingName);
        v("Thing", Thing);
        v("Factor", Factor);
        v("GenerateChildQuests", GenerateChildQuests);
    }

    // floor(Factor × total), at least 1.
    int FactorToCount(int totalCount) const;
    // Enough nodes of the kind are filled; a kind the pattern lacks is logged and counts as complete.
    bool IsComplete(const ThingsPattern& pattern) const;
};

// One stage of a construction pattern.
struct PatternStage {
    std::string stageName;  // no operation reads it
    std::vector<StageThing> CompleteThings;

    template <class V>
    void Fields(V& v) {
        v("stageName", stageName);
        v("CompleteThings", CompleteThings);
    }

    // Every item complete, checked in order; a stage without items is complete.
    bool IsComplete(const ThingsPattern& pattern) const;

    // The remote stages of the configuration, else its own; when neither has a stage, one generated stage with
    // every distinct thing kind of the pattern at factor 0.3.
    static std::vector<PatternStage> GetStages(const ParsedRemotePatternStagesData& remote,
                                               const std::string& configName,
                                               const std::vector<PatternStage>& ownStages,
                                               const std::vector<ThingConfig*>& thingKinds);
};
