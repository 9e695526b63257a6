#pragma once
#include "economy/constructions/IncreasedCoefficientEditor.h"

#include <optional>
#include <string>
#include <vector>

class ThingsOptions;
class ThingsPatternConfig;

struct IncreasedCoefficient {
    std::string ThingConfigName;
    int Value = 0;

    template <class V>
    void Fields(V& v) {
        v("ThingConfigName", ThingConfigName);
        v("Value", Value);
    }
};

struct IncreasedPatternInfo {
    std::string PatternName;
    std::optional<std::vector<IncreasedCoefficient>> Coefficients;

    template <class V>
    void Fields(V& v) {
        v("PatternName", PatternName);
        v("Coefficients", Coefficients);
    }
};

struct IncreasedPatternsRemoteData {
    bool UseIncreasedPattern = false;
    std::optional<std::vector<IncreasedPatternInfo>> IncreasedInfo;

    template <class V>
    void Fields(V& v) {
        v("UseIncreasedPattern", UseIncreasedPattern);
        v("IncreasedInfo", IncreasedInfo);
    }
};

// Remote changes of the number of things per kind of the construction patterns ("increasedData"); each pattern
// asks for its own list when it is created.
class IncreasedPatternsController {
public:
    void OnTovikInitialized();
    // Reads the record from the text; an empty or unreadable text keeps the earlier data.
    void Apply(const std::string& text);

    bool UseIncreasedData() const { return data && data->UseIncreasedPattern; }
    // The entries of the first remote record named after the configuration, with the thing names resolved in the
    // catalogue (GameConfig's unless given); none while the remote switch is off or no record has that name.
    std::optional<std::vector<IncreasedCoefficientEditor>> GetPatterns(const ThingsPatternConfig* config,
                                                                       const ThingsOptions* options = nullptr) const;

    std::optional<IncreasedPatternsRemoteData> data;
};
