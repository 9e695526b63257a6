#pragma once
#include <string>
#include <vector>

class ThingConfig;

// One kind of thing that a construction stage asks for.
struct StageThing {
    std::string thingName;  // no operation reads it
    ThingConfig* Thing = nullptr;
    float Factor = 0;  // the share of the pattern's nodes of that kind that make the stage
    bool GenerateChildQuests = true;
};

// One stage of a construction pattern.
struct PatternStage {
    std::string stageName;  // no operation reads it
    std::vector<StageThing> CompleteThings;
};
